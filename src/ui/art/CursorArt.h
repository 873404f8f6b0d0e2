#pragma once
// The 32 x 32 cursor pictures `I1` to `I30`: the glyph alone, opaque black,
// everything else transparent.

#include <QImage>
#include <QPoint>

namespace kavrel::art {

inline constexpr int kCursorSize = 32;
// Where a tile's glyph lands in a cursor picture, relative to the tile.
inline constexpr QPoint kCursorGlyphOffset{2, 3};
// The active point of every cursor picture: its centre.
inline constexpr QPoint kCursorHotSpot{16, 16};

// Cursor picture n, 1 <= n <= 30 (30: the joker's asterisk); ARGB32 with alpha
// 0 or 255 only. A null image for any other n.
QImage cursorImage(int picture);

}  // namespace kavrel::art
