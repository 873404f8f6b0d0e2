#pragma once
// What a screen reader is told of each piece of a session's news, German and
// English side by side in NewsTexts.cpp: "Wort gefunden: HAUS, 16 Punkte" /
// "Word found: HAUS, 16 points", "H auf G7" / "H on G7", and so on.

#include <QString>

#include "game/Language.h"
#include "session/News.h"

namespace kavrel::ui {

QString newsText(Language running, const News& news);

}  // namespace kavrel::ui
