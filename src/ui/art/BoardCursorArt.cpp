#include "ui/art/BoardCursorArt.h"

#include <QPainter>

#include "ui/art/CursorArt.h"
#include "ui/art/Palette.h"

namespace kavrel::art {

namespace {

// The pixels of ring `ring` (0 the outermost) of a square of `size` pixels.
template <typename Visit>
void forRing(int size, int ring, Visit visit) {
    const int last = size - 1 - ring;
    for (int i = ring; i <= last; ++i) {
        visit(i, ring);
        visit(i, last);
        if (i != ring && i != last) {
            visit(ring, i);
            visit(last, i);
        }
    }
}

}  // namespace

QImage cursorTile(const QImage& tile, int handPicture) {
    QImage out = tile.convertToFormat(QImage::Format_RGB32);
    const int size = out.width();
    forRing(size, 0, [&](int x, int y) { out.setPixel(x, y, kYellow); });
    forRing(size, 1, [&](int x, int y) {
        // Yellow on aqua would be too faint: black there, yellow on the dark.
        out.setPixel(x, y, out.pixel(x, y) == kAqua ? kBlack : kYellow);
    });
    const QImage hand = cursorImage(handPicture);
    if (!hand.isNull()) {
        QPainter painter(&out);
        const QPoint centre(size / 2, size / 2);
        painter.drawImage(centre - kCursorHotSpot, hand);
    }
    return out;
}

}  // namespace kavrel::art
