#pragma once
// Reading pictures pixel by pixel in the tests.

#include <QImage>
#include <QPixmap>
#include <QString>

#include "ui/art/Palette.h"

namespace kavrel::test {

inline QImage argb(const QPixmap& pm) {
    return pm.toImage().convertToFormat(QImage::Format_ARGB32);
}

inline QString rgbText(QRgb c) {
    return QStringLiteral("(%1, %2, %3, alpha %4)")
        .arg(qRed(c))
        .arg(qGreen(c))
        .arg(qBlue(c))
        .arg(qAlpha(c));
}

// The letters the tests use for the tile palette in hand-drawn expectations.
inline QRgb colourOf(char c) {
    switch (c) {
        case 'K':
            return art::kBlack;
        case 'A':
            return art::kAqua;
        case 'T':
            return art::kTeal;
        case 'R':
            return art::kRed;
        case 'Y':
            return art::kYellow;
        case 'N':
            return art::kNavy;
        case 'W':
            return art::kWhite;
        case 'O':
            return art::kOlive;
    }
    return art::kTransparent;
}

// The picture number of a store name's digits: "B12" -> 12.
inline int pictureOf(const QString& name) {
    return name.mid(1).toInt();
}

}  // namespace kavrel::test
