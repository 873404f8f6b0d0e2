#pragma once
// Drawing the 27 x 27 board tiles from their frame rules and the glyph table.
// Plain images: no display connection needed, so tools and tests can call them.

#include "game/GameView.h"

#include <QImage>

namespace kavrel::art {

inline constexpr int kTileSize = 27;

// The empty tile `Index`: the frame with a black inner line around a teal face
// holding four nested square outlines, light on top and left, dark on bottom
// and right.
QImage emptyTile();

// Placed (`B` n, black on aqua) or marked (`W` n, red on yellow with a red
// inner line) tile of letter n, 1 <= n <= 29. TileKind::Empty gives `Index`.
// A null image for any other n.
QImage letterTile(TileKind kind, int picture);

}  // namespace kavrel::art
