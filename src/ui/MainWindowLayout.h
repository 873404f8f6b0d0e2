#pragma once
// Where everything of the main window lies, in pixels of its client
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

// The frames: rackFrame holds the letter buttons, wordLengthFrame the two options.
QRect rackFrameRect();
QRect wordLengthFrameRect();

// letterButton(k), 1 <= k <= 9, relative to rackFrame: 495 x 495 twips in a grid of
// three by three, numbered row by row.
QRect letterButtonRect(int k);

// minLength3Option and minLength4Option, relative to wordLengthFrame.
QRect minLength3OptionRect();
QRect minLength4OptionRect();

// Labels and text boxes of the side panel, and the tag line under the board.
QRect wordsLabelRect();
QRect wordsCounterRect();
QRect scoreLabelRect();
QRect scoreCounterRect();
QRect lastWordsLabelRect();
QRect lastWordsBoxRect();
QRect taglineRect();

}  // namespace kavrel::ui
