#include "ui/look/PaintedIconsStyle.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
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

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Fusion's own picture of a group box frame, read as the PNG it is: with the
// format named and no guessing, Qt's built-in reader takes it and no image
// plugin is loaded to be asked about it. Kept in Qt's pixmap cache, as Fusion
// keeps it, rather than in a static that would outlive the application.
QPixmap fusionGroupBoxPicture() {
    const QString key = QStringLiteral("kavrel_fusion_groupbox");
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) return picture;
    QImageReader reader(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(key, picture);
    return picture;
}
#endif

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

// The frame exactly as Fusion draws it in the Qt this game is built with
// (Qt 6.4): its picture stretched around the box, below the title. A later
// Qt draws it its own way.
void PaintedIconsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (element == PE_FrameGroupBox && baseStyle()->name() == QStringLiteral("fusion")) {
        constexpr int kTopMargin = 3;  // Fusion's, below the title
        int top = kTopMargin;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += qMax(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                        option->fontMetrics.height());
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                          fusionGroupBoxPicture());
        return;
    }
#endif
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

}  // namespace kavrel::look
