/*
 * Builds the program's fonts from ordered family lists and recolours a widget's text through its
 * palette. All three font helpers go through one shared builder.
 */
#include "ui/Look.h"

#include <QPalette>
#include <QWidget>

namespace kavrel::ui {

namespace {
QFont font(const QStringList& families, qreal pointSize, bool bold) {
    QFont f;
    // Qt tries the families in list order, so the Liberation face is used only when the designed
    // face is missing.
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}
}  // namespace

QFont timesFont(qreal pointSize) {
    return font({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}, pointSize,
                false);
}

QFont arialFont(qreal pointSize, bool bold) {
    return font({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, pointSize, bold);
}

QFont msSansSerifFont(qreal pointSize) {
    return font({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}, pointSize,
                false);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // Both roles are set: labels draw with WindowText, and text boxes draw with Text.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

}  // namespace kavrel::ui
