/*
 * Builds the dialogs' fonts with fontOf from a family name, a style hint, a point size and a bold
 * flag. setTextColour changes a copy of a widget's palette and sets it back on the widget.
 */
#include "ui/dialogs/Look.h"

#include <QPalette>
#include <QWidget>

namespace kavrel::dialogs {

namespace {

// Sizes are in points as fractions, so values such as 14.25 or 21.75 stay exact.
QFont fontOf(const QString& family, QFont::StyleHint hint, qreal pointSize, bool bold) {
    QFont font(family);
    // The hint picks a face of the same kind where the named one is missing.
    font.setStyleHint(hint);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont arialFont(qreal pointSize, bool bold) {
    return fontOf(QStringLiteral("Liberation Sans"), QFont::SansSerif, pointSize, bold);
}

QFont timesFont(qreal pointSize) {
    return fontOf(QStringLiteral("Liberation Serif"), QFont::Serif, pointSize, false);
}

// The generic "Sans Serif" family leaves the face to the desktop's font matching, guided by the
// SansSerif hint.
QFont sansFont(qreal pointSize, bool bold) {
    return fontOf(QStringLiteral("Sans Serif"), QFont::SansSerif, pointSize, bold);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // Both roles are set: WindowText colours labels and Text colours input fields, so one call
    // serves either kind of widget.
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

}  // namespace kavrel::dialogs
