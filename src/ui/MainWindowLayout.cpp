/*
 * Computes each widget's rectangle from fixed design coordinates in twips, which twipsRect and
 * twipsSize turn into the pixel QRect and QSize of the client area. Cells and letter buttons are
 * placed by index arithmetic, and frame children are given relative to their frame.
 */
#include "ui/MainWindowLayout.h"

#include "ui/look/Twips.h"

namespace kavrel::ui {

using look::twipsRect;
using look::twipsSize;

namespace {
constexpr int kCellTwips = 405;
constexpr int kRackFrameLeft = 6000;
constexpr int kRackFrameTop = 120;
constexpr int kWordLengthFrameLeft = 6000;
constexpr int kWordLengthFrameTop = 5280;
}  // namespace

QSize clientSize() {
    return twipsSize(8250, 6540);
}

QRect cellRect(int r, int c) {
    // Column 1 starts at 375 twips and row 1 at 240, each step adding 405. Cell (13, 13) starts at
    // 5235 and ends at 5640, left of the side panel at 6000.
    return twipsRect(375 + kCellTwips * (c - 1), 240 + kCellTwips * (r - 1), kCellTwips,
                     kCellTwips);
}

QRect rackFrameRect() {
    return twipsRect(kRackFrameLeft, kRackFrameTop, 1815, 1935);
}
QRect wordLengthFrameRect() {
    return twipsRect(kWordLengthFrameLeft, kWordLengthFrameTop, 1815, 975);
}

QRect letterButtonRect(int k) {
    const int left = 6150 + 510 * ((k - 1) % 3);
    const int top = 375 + 495 * ((k - 1) / 3);
    // Subtracting the rack frame's origin makes the rectangle frame-relative. For k = 5: column 1,
    // row 1, so 6660, 870 absolute and 660, 750 inside the frame.
    return twipsRect(left - kRackFrameLeft, top - kRackFrameTop, 495, 495);
}

QRect minLength3OptionRect() {
    return twipsRect(165, 285, 1455, 255);
}
QRect minLength4OptionRect() {
    return twipsRect(180, 630, 1455, 225);
}

QRect wordsLabelRect() {
    return twipsRect(6000, 2280, 1215, 255);
}
QRect wordsCounterRect() {
    return twipsRect(6000, 2520, 1815, 495);
}
QRect scoreLabelRect() {
    return twipsRect(6000, 3240, 1215, 255);
}
QRect scoreCounterRect() {
    return twipsRect(6000, 3480, 1815, 495);
}
QRect lastWordsLabelRect() {
    return twipsRect(6000, 4200, 1935, 255);
}
QRect lastWordsBoxRect() {
    return twipsRect(6000, 4440, 1815, 615);
}
QRect taglineRect() {
    return twipsRect(420, 5970, 3405, 255);
}

}  // namespace kavrel::ui
