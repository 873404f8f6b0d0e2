/*
 * Draws a cursor picture by copying each inked pixel of the glyph's face into a transparent 32 x
 * 32 image, shifted by the glyph offset.
 */
#include "ui/art/CursorArt.h"

#include "ui/art/Glyphs.h"
#include "ui/art/Palette.h"

namespace kavrel::art {

QImage cursorImage(int picture) {
    if (picture < 1 || picture > 30) return {};
    QImage img(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    img.fill(kTransparent);
    for (int y = kFaceFirst; y <= kFaceLast; ++y)
        for (int x = kFaceFirst; x <= kFaceLast; ++x)
            if (glyphInk(picture, x, y)) img.setPixel(QPoint(x, y) + kCursorGlyphOffset, kBlack);
    return img;
}

}  // namespace kavrel::art
