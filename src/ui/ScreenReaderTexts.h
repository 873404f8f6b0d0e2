#pragma once
// What a screen reader is told about keyboard play, beside the names of the
// controls: German and English side by side in ScreenReaderTexts.cpp.

#include <QString>

#include "game/Language.h"

namespace kavrel::ui {

// The name of the board, which has the keys of keyboard play while it has
// the focus: "Spielbrett" / "Board".
QString boardName(Language language);
// What the keys do there, said after the name.
QString boardKeysHelp(Language language);

}  // namespace kavrel::ui
