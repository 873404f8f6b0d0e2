#pragma once
// Reading pictures pixel by pixel in the tests.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <algorithm>
#include <cmath>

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

// WCAG's contrast ratio of two colours, 1 to 21, from their relative
// luminance (sRGB channels linearised).
inline double contrastRatio(QRgb a, QRgb b) {
    const auto luminance = [](QRgb c) {
        const auto linear = [](int channel) {
            const double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How many pixels differ between two pictures of one size at a contrast of
// `ratio` or more: the measure of a focus indicator's area.
inline int changedAtContrast(const QImage& before, const QImage& after, double ratio = 3.0) {
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (contrastRatio(before.pixel(x, y), after.pixel(x, y)) >= ratio) ++changed;
    return changed;
}

}  // namespace kavrel::test
