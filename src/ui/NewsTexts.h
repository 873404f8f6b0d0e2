#pragma once
// What a screen reader is told of each piece of a session's news, German and
// English side by side in NewsTexts.cpp: "Wort gefunden: HAUS, 16 Punkte" /
// "Word found: HAUS, 16 points", "H auf G7" / "H on G7", and so on.

#include <QString>
#include <vector>

#include "game/Language.h"
#include "session/News.h"

namespace kavrel::ui {

QString newsText(Language running, const News& news);

// The news of one input as one text, its pieces in order and joined by ". ":
// "H auf G7. Wort gefunden: HAUS, 16 Punkte"; "" for no news.
QString newsText(Language running, const std::vector<News>& news);

}  // namespace kavrel::ui
