#include "ui/Pictures.h"

#include "ui/art/Bilder.h"
#include "ui/art/CrispPaint.h"

namespace kavrel::ui {

QPixmap tilePicture(TileKind kind, int n) {
    return Bilder::tile(kind, n);
}

QCursor signCursor(int n, qreal devicePixelRatio) {
    return Bilder::cursor(n, art::wholeScale(devicePixelRatio));
}

QIcon programIcon() {
    return Bilder::programIcon();
}
QPixmap programIconPicture() {
    return Bilder::programIconPixmap();
}
QPixmap germanFlag() {
    return Bilder::germanFlag();
}
QPixmap unitedKingdomFlag() {
    return Bilder::ukFlag();
}

}  // namespace kavrel::ui
