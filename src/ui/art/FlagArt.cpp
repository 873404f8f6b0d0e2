#include "ui/art/FlagArt.h"

#include <cmath>

namespace kavrel::art {

namespace {

// The Union Jack is drawn in its own units, 60 by 30, and stretched to the
// picture: the proportions of its stripes follow the flag's usual construction
// (St George's cross 6 wide with 2 of white each side, the white saltire 6 wide
// with St Patrick's red 2 wide laid against its centre line, counterchanged so
// that the broad white is uppermost at the hoist).
constexpr double kUnitsWide = 60, kUnitsHigh = 30;

// St Patrick's red, counterchanged: in each quarter it lies on the side of the
// diagonal's centre line that is reached by turning anticlockwise.
bool inStPatrick(double d1, double d2, bool left, bool top) {
    const double side = left == top ? (left ? d1 : -d1) : (left ? d2 : -d2);
    return side > 0 && side < 2;
}

QRgb jackColourAt(double u, double v) {
    const double du = std::abs(u - kUnitsWide / 2), dv = std::abs(v - kUnitsHigh / 2);
    if (du < 3 || dv < 3) return kJackRed;
    if (du < 5 || dv < 5) return kJackWhite;
    // Signed distances from the two diagonals, in flag units.
    const double root5 = std::sqrt(5.0);
    const double d1 = (2 * v - u) / root5;               // hoist top to fly bottom
    const double d2 = (2 * v + u - kUnitsWide) / root5;  // hoist bottom to fly top
    if (inStPatrick(d1, d2, u < kUnitsWide / 2, v < kUnitsHigh / 2)) return kJackRed;
    if (std::abs(d1) < 3 || std::abs(d2) < 3) return kJackWhite;
    return kJackBlue;
}

}  // namespace

QImage germanFlagImage() {
    QImage img(kFlagWidth, kFlagHeight, QImage::Format_RGB32);
    const QRgb bands[] = {kFlagBlack, kFlagRed, kFlagGold};
    const int band = kFlagHeight / 3;
    for (int y = 0; y < kFlagHeight; ++y)
        for (int x = 0; x < kFlagWidth; ++x) img.setPixel(x, y, bands[y / band]);
    return img;
}

QImage ukFlagImage() {
    // Each pixel is the mean of 4 x 4 samples: straight colours inside the
    // stripes, blends only along their edges.
    constexpr int n = 4;
    QImage img(kFlagWidth, kFlagHeight, QImage::Format_RGB32);
    for (int y = 0; y < kFlagHeight; ++y)
        for (int x = 0; x < kFlagWidth; ++x) {
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    const double u = (x + (sx + 0.5) / n) * kUnitsWide / kFlagWidth;
                    const double v = (y + (sy + 0.5) / n) * kUnitsHigh / kFlagHeight;
                    const QRgb c = jackColourAt(u, v);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            constexpr int count = n * n;
            img.setPixel(
                x, y,
                qRgb((r + count / 2) / count, (g + count / 2) / count, (b + count / 2) / count));
        }
    return img;
}

}  // namespace kavrel::art
