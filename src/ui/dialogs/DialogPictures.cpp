#include "ui/dialogs/DialogPictures.h"

#include "ui/art/CrispPaint.h"
#include "ui/art/PictureStore.h"

namespace kavrel::dialogs {

QIcon programIcon() {
    return pictures::programIcon();
}
// The pictures are pixel art: enlarged by whole pixels on dense screens.
QIcon informationIcon() {
    return art::crispIcon(pictures::informationIcon());
}
QIcon housePicture() {
    return art::crispIcon(pictures::housePicture());
}

}  // namespace kavrel::dialogs
