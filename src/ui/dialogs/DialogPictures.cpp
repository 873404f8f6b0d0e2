#include "ui/dialogs/DialogPictures.h"

namespace kavrel::dialogs {

// TODO(art): fetch from the picture store once it is in place.
QIcon programIcon() {
    return {};
}
QIcon informationIcon() {
    return {};
}
QIcon housePicture() {
    return {};
}

}  // namespace kavrel::dialogs
