/*
 * Turns the fixed twips design of the main window into pixel rectangles through the look helpers.
 * Every position is a constant or a simple grid formula, so these functions hold no state and can
 * be called in any order.
 */
#include "ui/Form1Layout.h"

#include "ui/look/Twips.h"

namespace kavrel::ui {

using look::twipsRect;
using look::twipsSize;

namespace {
// Side of one square board cell, used for both its width and its height.
constexpr int kCellTwips = 405;
constexpr int kFrame1Left = 6000;
constexpr int kFrame1Top = 120;
constexpr int kFrame2Left = 6000;
constexpr int kFrame2Top = 5280;
}  // namespace

QSize clientSize() {
    return twipsSize(8250, 6540);
}

// Example: cell (2, 3) starts 375 + 405·2 = 1185 twips from the left and 240 + 405·1 = 645 twips
// from the top.
QRect cellRect(int r, int c) {
    return twipsRect(375 + kCellTwips * (c - 1), 240 + kCellTwips * (r - 1), kCellTwips,
                     kCellTwips);
}

QRect frame1Rect() {
    return twipsRect(kFrame1Left, kFrame1Top, 1815, 1935);
}
QRect frame2Rect() {
    return twipsRect(kFrame2Left, kFrame2Top, 1815, 975);
}

QRect letterButtonRect(int k) {
    // Example: k = 5 gives column (4 % 3) = 1 and row (4 / 3) = 1, so 6660 and 870 in form twips.
    // Subtracting the Frame1 origin makes that 660 and 750 inside the frame.
    const int left = 6150 + 510 * ((k - 1) % 3);
    const int top = 375 + 495 * ((k - 1) / 3);
    return twipsRect(left - kFrame1Left, top - kFrame1Top, 495, 495);
}

QRect option1Rect() {
    return twipsRect(165, 285, 1455, 255);
}
QRect option2Rect() {
    return twipsRect(180, 630, 1455, 225);
}

QRect label1Rect() {
    return twipsRect(6000, 2280, 1215, 255);
}
QRect text1Rect() {
    return twipsRect(6000, 2520, 1815, 495);
}
QRect label2Rect() {
    return twipsRect(6000, 3240, 1215, 255);
}
QRect text2Rect() {
    return twipsRect(6000, 3480, 1815, 495);
}
QRect label3Rect() {
    return twipsRect(6000, 4200, 1935, 255);
}
QRect text3Rect() {
    return twipsRect(6000, 4440, 1815, 615);
}
QRect label4Rect() {
    return twipsRect(420, 5970, 3405, 255);
}

}  // namespace kavrel::ui
