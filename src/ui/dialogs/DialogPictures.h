#pragma once
// The pictures the dialogs show, fetched from the picture store by what they
// show, so the dialogs never spell picture names themselves.

#include <QIcon>

namespace kavrel::dialogs {

QIcon programIcon();      // TopTenWindow's window icon, AboutDialog's icon
QIcon informationIcon();  // AboutDialog's window icon
QIcon housePicture();     // AboutDialog's homepage button

}  // namespace kavrel::dialogs
