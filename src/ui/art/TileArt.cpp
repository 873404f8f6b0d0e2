#include "ui/art/TileArt.h"

#include "ui/art/Glyphs.h"
#include "ui/art/Palette.h"

namespace kavrel::art {

namespace {

constexpr int kLast = kTileSize - 1;

void hLine(QImage& img, int y, int x0, int x1, QRgb c) {
    for (int x = x0; x <= x1; ++x) img.setPixel(x, y, c);
}

void vLine(QImage& img, int x, int y0, int y1, QRgb c) {
    for (int y = y0; y <= y1; ++y) img.setPixel(x, y, c);
}

// Top and left light, bottom and right dark; the dark sides own both corners
// they share with the light ones, as a classic 3-D edge is drawn.
void edge(QImage& img, int first, int last, QRgb light, QRgb dark) {
    hLine(img, first, first, last - 1, light);
    vLine(img, first, first, last - 1, light);
    hLine(img, last, first, last, dark);
    vLine(img, last, first, last, dark);
}

// The rim every tile shares, and the inner line in the given colour: a
// light-and-dark groove around a framed square face.
QImage framedTile(QRgb innerLine, QRgb face) {
    QImage img(kTileSize, kTileSize, QImage::Format_RGB32);
    img.fill(face);
    edge(img, 0, kLast, kBlack, kBlack);
    for (int x : {1, kLast - 1})
        for (int y : {1, kLast - 1}) img.setPixel(x, y, kBlack);
    // Raised bevel; its corners are the black pixels just set.
    hLine(img, 1, 2, kLast - 2, kAqua);
    vLine(img, 1, 2, kLast - 2, kAqua);
    hLine(img, kLast - 1, 2, kLast - 2, kTeal);
    vLine(img, kLast - 1, 2, kLast - 2, kTeal);
    // Sunken bevel inside it.
    edge(img, 2, kLast - 2, kTeal, kAqua);
    edge(img, 3, kLast - 3, innerLine, innerLine);
    return img;
}

}  // namespace

QImage emptyTile() {
    QImage img = framedTile(kBlack, kTeal);
    for (int first = 5; first <= 11; first += 2) edge(img, first, kLast - first, kAqua, kBlack);
    // The 3 x 3 centre: only its top left and bottom right pixels are lit or shaded.
    img.setPixel(12, 12, kAqua);
    img.setPixel(14, 14, kBlack);
    return img;
}

QImage letterTile(TileKind kind, int picture) {
    if (kind == TileKind::Empty) return emptyTile();
    if (picture < 1 || picture > 29) return {};
    const bool marked = kind == TileKind::Marked;
    const QRgb ink = marked ? kRed : kBlack;
    QImage img = framedTile(ink, marked ? kYellow : kAqua);
    for (int y = kFaceFirst; y <= kFaceLast; ++y)
        for (int x = kFaceFirst; x <= kFaceLast; ++x)
            if (glyphInk(picture, x, y)) img.setPixel(x, y, ink);
    return img;
}

}  // namespace kavrel::art
