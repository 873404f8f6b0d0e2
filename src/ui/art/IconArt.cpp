/*
 * Draws the three window pictures on a transparent 32 x 32 canvas. The program icon reuses the
 * empty tile artwork. The information icon and the house are set pixel by pixel in opaque palette
 * colours: a bitmap letter on a disc, and a computed roof over filled rectangles.
 */
#include "ui/art/IconArt.h"

#include "ui/art/Palette.h"
#include "ui/art/TileArt.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

namespace kavrel::art {

namespace {

QImage transparentIcon() {
    QImage img(kIconSize, kIconSize, QImage::Format_ARGB32);
    img.fill(kTransparent);
    return img;
}

// Distance of a pixel's centre from the icon's centre.
double fromCentre(int x, int y) {
    // Pixel centres lie at half-integers, so the centre is 16.0 and pixel (15, 15) is about 0.71
    // away from it.
    const double c = kIconSize / 2.0;
    return std::hypot(x + 0.5 - c, y + 0.5 - c);
}

// Both corners are inclusive: (4, 16) to (27, 30) fills 24 x 15 pixels.
void fillRect(QImage& img, int x0, int y0, int x1, int y1, QRgb c) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) img.setPixel(x, y, c);
}

// The small i: a round dot, a stem with a flag serif at its top left, a foot serif.
constexpr const char* kLetterI[] = {
    "...##....",  //
    "..####...",  //
    "..####...",  //
    "...##....",  //
    ".........",  //
    ".........",  //
    "######...",  //
    ".#####...",  //
    "..####...",  //
    "..####...",  //
    "..####...",  //
    "..####...",  //
    "..####...",  //
    "..####...",  //
    "..####...",  //
    "..####...",  //
    "..####...",  //
    "..####...",  //
    ".######..",  //
    "#########",  //
};
// The letter's top left pixel: its 9 x 20 rows cover columns 12 to 20 and rows 6 to 25.
constexpr QPoint kLetterIOrigin{12, 6};

}  // namespace

QImage programIconImage() {
    QImage img = transparentIcon();
    QPainter p(&img);
    p.drawImage(kProgramIconTileOrigin, emptyTile());
    return img;
}

QImage informationIconImage() {
    QImage img = transparentIcon();
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x)
            if (fromCentre(x, y) <= kIconSize / 2.0) img.setPixel(x, y, kNavy);
    int y = kLetterIOrigin.y();
    for (const char* row : kLetterI) {
        // Each row is walked to its end; '#' turns white and '.' leaves the navy of the disc.
        for (int x = 0; row[x] != '\0'; ++x)
            if (row[x] == '#') img.setPixel(kLetterIOrigin.x() + x, y, kWhite);
        ++y;
    }
    return img;
}

QImage houseImage() {
    QImage img = transparentIcon();
    constexpr int roofTop = 1, roofBottom = 15;
    // The roof widens evenly from a two-pixel ridge to the full width.
    for (int y = roofTop; y <= roofBottom; ++y) {
        // half is the roof's half-width at row y: 1 at the ridge, giving columns 15 and 16, and 16
        // at row 15; at row 8 it is 1 + 15 * 7 / 14 = 8.5, giving columns 7 to 24.
        const double half = 1.0 + (kIconSize / 2.0 - 1.0) * (y - roofTop) / (roofBottom - roofTop);
        for (int x = 0; x < kIconSize; ++x)
            if (std::abs(x + 0.5 - kIconSize / 2.0) <= half) img.setPixel(x, y, kOlive);
    }
    constexpr int wallLeft = 4, wallRight = 27, wallTop = 16, wallBottom = 30;
    fillRect(img, wallLeft, wallTop, wallRight, wallBottom, kNavy);
    // White covers the navy one pixel in on every side, leaving a one-pixel navy outline.
    fillRect(img, wallLeft + 1, wallTop + 1, wallRight - 1, wallBottom - 1, kWhite);
    // The door spans columns 13 to 18 about the centre and stops at the wall's inner bottom, so
    // the outline stays below it.
    fillRect(img, 13, 21, 18, wallBottom - 1, kTeal);
    return img;
}

}  // namespace kavrel::art
