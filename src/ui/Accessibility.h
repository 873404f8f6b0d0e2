#pragma once
// What assistive technology sees of the board: each cell a button named by
// its place and content that can be pressed like a click, and the announcer
// a notification.

namespace kavrel::ui {

// Registers the accessible interfaces of BoardCell and Announcer; once is
// enough, more calls do nothing.
void installAccessibility();

}  // namespace kavrel::ui
