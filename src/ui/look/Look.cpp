#include "ui/look/Look.h"

#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace kavrel::look {

namespace {

// The families from the first one installed on, or all of them when none is.
// Qt tries the named families in order and shows the first it has, so
// leaving out the missing ones in front changes nothing on screen; but every
// family named after the first makes Qt ask the desktop at once for a
// fallback list for the face it found (fontconfig sorts every installed font
// for it), a few million instructions per font before the first paint.
QStringList fromFirstInstalled(const QStringList& families) {
    for (qsizetype i = 0; i < families.size(); ++i) {
        if (!QFontDatabase::styles(families[i]).isEmpty()) return families.mid(i);
    }
    return families;
}

QFont font(const QStringList& families, QFont::StyleHint hint, qreal pointSize, bool bold) {
    QFont f;
    f.setFamilies(fromFirstInstalled(families));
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
