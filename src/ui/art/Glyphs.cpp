/*
 * Looks up glyph pixels in a compiled table of 30 faces, each 19 x 19 characters where '#' marks
 * ink, with the table's shape checked at compile time.
 */
#include "ui/art/Glyphs.h"

#include <string_view>

namespace kavrel::art {

namespace {

constexpr int kFaceSize = kFaceLast - kFaceFirst + 1;

struct GlyphEntry {
    int picture;
    const char* sign;  // UTF-8, for the reader of the table
    std::string_view face;
};

constexpr GlyphEntry kGlyphs[] = {
#include "ui/art/GlyphTable.inc"
};

constexpr bool wellFormed() {
    int expected = 1;
    for (const GlyphEntry& g : kGlyphs) {
        if (g.picture != expected++ || g.face.size() != kFaceSize * kFaceSize) return false;
        for (char c : g.face)
            if (c != '#' && c != '.') return false;
    }
    // After the loop, expected is one past the last picture, so 31 means exactly 30 entries.
    return expected == 31;
}
static_assert(wellFormed(), "GlyphTable.inc: glyphs 1 to 30 in order, each 19 x 19 of '#' and '.'");

}  // namespace

bool glyphInk(int picture, int x, int y) {
    if (picture < 1 || picture > 30) return false;
    if (x < kFaceFirst || x > kFaceLast || y < kFaceFirst || y > kFaceLast) return false;
    const std::string_view face = kGlyphs[picture - 1].face;
    // Faces are stored row by row: tile pixel (5, 4) is face column 1 of row 0, character 0 * 19 +
    // 1 = 1.
    return face[(y - kFaceFirst) * kFaceSize + (x - kFaceFirst)] == '#';
}

}  // namespace kavrel::art
