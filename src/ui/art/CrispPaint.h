#pragma once
// Keeping pixel art crisp on high-density screens.
//
// The tiles are 27-pixel drawings meant to be seen pixel for pixel. Qt scales
// a window by the screen's device pixel ratio, fractional by default (1.25,
// 1.5), and smooths scaled pixmaps when asked to. Both blur the artwork, so:
//  1. before the QApplication is created, call useWholeNumberScaling();
//  2. paint a tile or picture with drawCrisp() into its logical rectangle
//     (a board cell: 27 x 27), never with SmoothPixmapTransform;
//  3. for buttons, labels and window icons give Qt pixmaps that are already
//     enlarged: crispScaled() or crispIcon().
// Then at ratio 2 every picture pixel becomes one 2 x 2 block of one colour.

#include <QIcon>
#include <QPixmap>
#include <QRect>

class QPainter;

namespace kavrel::art {

// Makes Qt round the device pixel ratio to a whole number (1.5 -> 2, 1.25 -> 1).
// Effective only before the QGuiApplication/QApplication exists.
void useWholeNumberScaling();

// The whole-number enlargement for a device pixel ratio: the nearest whole
// number, at least 1.
int wholeScale(qreal devicePixelRatio);

// Draws pm stretched into target (logical coordinates) by nearest neighbour,
// whatever render hints the painter carries; the painter's state is restored.
void drawCrisp(QPainter& painter, const QRect& target, const QPixmap& pm);

// pm enlarged factor times by repeating pixels, with device pixel ratio
// factor, so that it keeps its logical size. factor < 2 returns pm unchanged.
QPixmap crispScaled(const QPixmap& pm, int factor);

// An icon holding pm at 1x, 2x, 3x and 4x, enlarged by crispScaled().
QIcon crispIcon(const QPixmap& pm);

}  // namespace kavrel::art
