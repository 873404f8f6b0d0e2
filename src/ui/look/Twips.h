#pragma once
// The windows are laid out in twips, as they were designed: 1440 to the inch,
// so 15 to a pixel at 96 dots per inch. Every position is a whole number of
// pixels.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kavrel::look {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
    return twips / kTwipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline QPoint twipsPoint(int x, int y) {
    return QPoint(px(x), px(y));
}

inline QSize twipsSize(int width, int height) {
    return QSize(px(width), px(height));
}

}  // namespace kavrel::look
