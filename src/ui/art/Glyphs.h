#pragma once
// The letter glyphs of the tiles and cursor pictures: fixed artwork, rendered
// once by tools/glyphs into GlyphTable.inc, never from the fonts of the
// machine the game runs on.

namespace kavrel::art {

// The face of a tile: columns and rows kFaceFirst..kFaceLast of the 27 x 27 tile.
inline constexpr int kFaceFirst = 4;
inline constexpr int kFaceLast = 22;

// Whether the glyph of picture number n (1..29 letters, 30 the joker's
// asterisk) inks tile pixel (x, y). False outside the face and for any other n.
bool glyphInk(int picture, int x, int y);

}  // namespace kavrel::art
