/*
 * Hands each request for a window picture to the picture store, so callers name pictures by what
 * they show.
 */
#include "ui/Pictures.h"

#include "ui/art/CrispPaint.h"
#include "ui/art/PictureStore.h"

namespace kavrel::ui {

QPixmap tilePicture(TileKind kind, int n) {
    return pictures::tile(kind, n);
}

QCursor signCursor(int n, qreal devicePixelRatio) {
    // wholeScale rounds the ratio: 1.5 gives 2, 0.4 gives 1.
    return pictures::cursor(n, art::wholeScale(devicePixelRatio));
}

QIcon programIcon() {
    return pictures::programIcon();
}
QPixmap programIconPicture() {
    return pictures::programIconPixmap();
}
QPixmap germanFlag() {
    return pictures::germanFlag();
}
QPixmap unitedKingdomFlag() {
    return pictures::ukFlag();
}

}  // namespace kavrel::ui
