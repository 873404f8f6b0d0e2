#include "ui/look/Look.h"

#include <QPalette>
#include <QWidget>

namespace kavrel::look {

namespace {

QFont font(const QStringList& families, QFont::StyleHint hint, qreal pointSize, bool bold) {
    QFont f;
    f.setFamilies(families);
    // The hint picks a face of the same kind where none of the named is there.
    f.setStyleHint(hint);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

}  // namespace

QFont timesFont(qreal pointSize) {
    return font({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
                QFont::Serif, pointSize, false);
}

QFont arialFont(qreal pointSize, bool bold) {
    return font({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, QFont::SansSerif,
                pointSize, bold);
}

QFont msSansSerifFont(qreal pointSize) {
    return font({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
                QFont::SansSerif, pointSize, false);
}

QFont sansFont(qreal pointSize, bool bold) {
    return font({QStringLiteral("Sans Serif")}, QFont::SansSerif, pointSize, bold);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

}  // namespace kavrel::look
