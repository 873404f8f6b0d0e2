#pragma once
// Where everything of the main window Form1 lies, in pixels of its client
// area (the part below the menu bar). Derived from the design in twips.

#include <QRect>
#include <QSize>

namespace kavrel::ui {

// Client area 8250 x 6540 twips.
QSize clientSize();

// Cell (r, c), 1 <= r, c <= 13: 405 x 405 twips at 375 + 405 (c - 1),
// 240 + 405 (r - 1). Defined for every position; only Board::hasCell
// positions carry a cell.
QRect cellRect(int r, int c);

// The frames: Frame1 holds the letter buttons, Frame2 the two options.
QRect frame1Rect();
QRect frame2Rect();

// Command(k), 1 <= k <= 9, relative to Frame1: 495 x 495 twips in a grid of
// three by three, numbered row by row.
QRect letterButtonRect(int k);

// Option1 and Option2, relative to Frame2.
QRect option1Rect();
QRect option2Rect();

// Labels and text boxes of the side panel, and the tag line under the board.
QRect label1Rect();
QRect text1Rect();
QRect label2Rect();
QRect text2Rect();
QRect label3Rect();
QRect text3Rect();
QRect label4Rect();

}  // namespace kavrel::ui
