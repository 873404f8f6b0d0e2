#pragma once
// The picture store: the 89 board and pointer pictures by name, and
// the window pictures. Built once, on first use, from the drawing rules in
// this folder; never from files or fonts on the player's machine.
//
// Needs a QGuiApplication (pixmaps, icons, cursors). Call only from the
// user-interface thread. References stay valid until the application object
// is destroyed.

#include "game/GameView.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <QStringView>

namespace kavrel::pictures {

// The 27 x 27 tile of a cell: Empty gives `Index` (picture ignored), Placed
// `B` n and Marked `W` n for 1 <= n <= 29. A null pixmap for any other n.
const QPixmap& tile(TileKind kind, int picture);

// The 32 x 32 cursor picture `I` n, 1 <= n <= 30; a null pixmap otherwise.
const QPixmap& cursorPicture(int picture);

// The mouse pointer showing `I` n, active point at the picture's centre.
// scale >= 1 enlarges it by whole pixels (no smoothing) for a screen with that
// device pixel ratio; the hot spot stays (16, 16) in device-independent pixels.
// The arrow pointer for n outside 1..30.
QCursor cursor(int picture, int scale = 1);

// A picture by its name: "B1".."B29", "W1".."W29", "I1".."I30" or "Index"
// (exact spelling). A null pixmap for any other name.
const QPixmap& byName(QStringView name);

// The 89 names above, in that order.
QStringList names();

// The program icon: `Index` at (2, 3) on a transparent 32 x 32 ground, in
// crisp whole-number enlargements for larger screens.
QIcon programIcon();
QPixmap programIconPixmap();  // the 32 x 32 picture alone

QPixmap informationIcon();  // 32 x 32: white serif i on a navy disc
QPixmap housePicture();     // 32 x 32: the house of the about dialog's button
QPixmap germanFlag();       // 84 x 48
QPixmap ukFlag();           // 84 x 48

}  // namespace kavrel::pictures
