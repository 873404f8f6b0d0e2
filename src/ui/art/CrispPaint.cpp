/*
 * Keeps pixel art sharp by rounding the device pixel ratio to a whole number and enlarging
 * pictures only by repeating pixels, never by smoothing.
 */
#include "ui/art/CrispPaint.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace kavrel::art {

void useWholeNumberScaling() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

int wholeScale(qreal devicePixelRatio) {
    return std::max(1, qRound(devicePixelRatio));
}

void drawCrisp(QPainter& painter, const QRect& target, const QPixmap& pm) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(target, pm);
    painter.restore();
}

QPixmap crispScaled(const QPixmap& pm, int factor) {
    if (factor < 2 || pm.isNull()) return pm;
    const QImage big =
        pm.toImage().scaled(pm.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPixmap out = QPixmap::fromImage(big);
    // Setting the ratio to the factor keeps the logical size: a 32 x 32 picture at factor 3
    // becomes 96 x 96 pixels still laid out as 32 x 32.
    out.setDevicePixelRatio(factor);
    return out;
}

QIcon crispIcon(const QPixmap& pm) {
    QIcon icon;
    for (int factor = 1; factor <= 4; ++factor) icon.addPixmap(crispScaled(pm, factor));
    return icon;
}

}  // namespace kavrel::art
