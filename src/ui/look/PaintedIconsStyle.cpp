#include "ui/look/PaintedIconsStyle.h"

#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace kavrel::look {

namespace {

// Two chevrons, the sign such arrows show, pointing right or down.
QIcon extensionArrow(bool down, const QColor& colour) {
    constexpr int kSize = 16;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(colour, 1.5));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const int at : {4, 9}) {
        const QPolygonF chevron =
            down ? QPolygonF({{4.0, at * 1.0}, {8.0, at + 3.0}, {12.0, at * 1.0}})
                 : QPolygonF({{at * 1.0, 4.0}, {at + 3.0, 8.0}, {at * 1.0, 12.0}});
        painter.drawPolyline(chevron);
    }
    return QIcon(pixmap);
}

}  // namespace

QIcon PaintedIconsStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton ||
        which == SP_ToolBarVerticalExtensionButton) {
        const QPalette palette = widget ? widget->palette() : standardPalette();
        return extensionArrow(which == SP_ToolBarVerticalExtensionButton,
                              palette.color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace kavrel::look

namespace kavrel::look {

void PaintedIconsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameGroupBox || baseStyle()->name() != QStringLiteral("fusion")) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's own frame: a light line with rounded corners, one pixel in.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(option->palette.window().color().darker(125));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter->restore();
}

}  // namespace kavrel::look
