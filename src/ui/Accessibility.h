#pragma once
// What assistive technology sees of the board: each cell a button named by
// its place and content that can be pressed like a click, and the announcer
// a notification; the language of the game; and the name changes a screen
// reader would otherwise not hear.

#include "game/Language.h"

class QAccessibleEvent;
class QWidget;

namespace kavrel::ui {

class Announcer;

// Registers the accessible interfaces of BoardCell and Announcer; once is
// enough, more calls do nothing.
void installAccessibility();

// Tells assistive technology the language the game speaks, so a screen
// reader reads its texts with that language's voice, and names `board`, the
// area that takes the keys of keyboard play, with what those keys do.
void describeForAssistiveTools(QWidget& board, Language language);

// Qt 6.4 sends a name change to a Linux screen reader with the object in
// place of its new name; Orca cannot speak that, so a cell that changes under
// the board cursor, or a focused control that changes, goes unheard. From
// this call on, the new name of whatever has the focus is told through
// `announcer` instead, one event-loop turn later and only if no other news
// was told meanwhile (that news says more). The event itself still goes out
// as Qt sends it, so a screen reader's cache of names stays right. Checked on
// Qt 6.4 (Debian 12); on later versions nothing is relayed, so that a fixed
// Qt would not have everything said twice: check there before widening it.
void relayFocusedNameChanges(Announcer* announcer);

// What the relay does with each accessibility update Qt hands it while a
// screen reader listens: it notes the focus and a change of the focused
// name, then passes the update on as Qt would have.
void observeAccessibilityUpdate(QAccessibleEvent* event);

}  // namespace kavrel::ui
