#pragma once
// The pictures the dialogs show, fetched from the picture store by what they
// show, so the dialogs never spell picture names themselves.

#include <QIcon>

namespace kavrel::dialogs {

QIcon programIcon();      // Topform's window icon, Ueberfrm's picIcon
QIcon informationIcon();  // Ueberfrm's window icon
QIcon housePicture();     // Ueberfrm's homepage button

}  // namespace kavrel::dialogs
