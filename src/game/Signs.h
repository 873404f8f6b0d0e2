#pragma once
// The 30 signs of the game and their picture numbers.
//
// Text in the game core is 8-bit Windows-1252, one byte per character, so a
// board line is exactly 13 bytes and "character code" comparisons are byte
// comparisons. In that code page Ä, Ö and Ü have the same codes as in
// Unicode (0xC4, 0xD6, 0xDC) and sort after Z.

#include <string_view>

namespace kavrel {

inline constexpr char kAUmlaut = '\xC4';  // Ä
inline constexpr char kOUmlaut = '\xD6';  // Ö
inline constexpr char kUUmlaut = '\xDC';  // Ü
inline constexpr char kJoker = '*';
inline constexpr char kEmptyCell = ' ';  // an empty cell

inline constexpr int kJokerPicture = 30;
inline constexpr int kLetterCount = 29;  // picture numbers 1..29 are letters

// Picture number of a sign: "A".."Z" -> 1..26, "Ä" 27, "Ö" 28, "Ü" 29, "*" 30.
// Any other string (empty, lower case, longer) has none: returns 0.
// This is the single place that knows the mapping.
int pictureNumber(std::string_view sign);

// The sign of picture number n (1..30); '\0' outside that range.
char signOfPicture(int n);

}  // namespace kavrel
