#pragma once
// The pictures the main window and the language dialog show, fetched from the picture
// store by what they show, so the windows never spell picture names.

#include <QCursor>
#include <QIcon>
#include <QPixmap>

#include "game/Screen.h"

namespace kavrel::ui {

// Empty: Index; Placed: B<n>; Marked: W<n>; 1 <= n <= 29. 27 x 27 pixels.
QPixmap tilePicture(TileKind kind, int n);

// The pointer of cursor picture I<n>, 1 <= n <= 30, active point at its
// centre, enlarged by whole pixels for a screen of `devicePixelRatio`.
QCursor signCursor(int n, qreal devicePixelRatio);

QIcon programIcon();
QPixmap programIconPicture();  // 32 x 32
QPixmap germanFlag();          // 84 x 48
QPixmap unitedKingdomFlag();   // 84 x 48

}  // namespace kavrel::ui
