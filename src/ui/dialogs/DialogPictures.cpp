#include "ui/dialogs/DialogPictures.h"

#include "ui/art/Bilder.h"
#include "ui/art/CrispPaint.h"

namespace kavrel::dialogs {

QIcon programIcon() {
    return Bilder::programIcon();
}
// The pictures are pixel art: enlarged by whole pixels on dense screens.
QIcon informationIcon() {
    return art::crispIcon(Bilder::informationIcon());
}
QIcon housePicture() {
    return art::crispIcon(Bilder::housePicture());
}

}  // namespace kavrel::dialogs
