#pragma once
// What assistive technology sees of the board: each cell a button named by
// its place and content that can be pressed like a click, and the announcer
// a notification; and the language of the game.
//
// Qt 6.4 sends a name change to a Linux screen reader with the object in
// place of its new name, and Orca cannot speak that ("bad content sent to
// speak()"): a cell that changes under the board cursor is not heard from its
// name. Nothing works around it here, since nothing needs to: every change a
// player must hear is the session's news, told through the announcer, whose
// name Orca reads when it is shown, and a cell is read afresh whenever the
// cursor moves onto it. (A relay that told the focused object's new name was
// tried; with the news in place it never had anything of its own to say.)

#include "game/Language.h"

class QWidget;

namespace kavrel::ui {

// Registers the accessible interfaces of BoardCell and Announcer; once is
// enough, more calls do nothing.
void installAccessibility();

// Tells assistive technology the language the game speaks, so a screen
// reader reads its texts with that language's voice, and names `board`, the
// area that takes the keys of keyboard play, with what those keys do.
void describeForAssistiveTools(QWidget& board, Language language);

}  // namespace kavrel::ui
