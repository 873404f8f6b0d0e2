#pragma once
// The game's files are 8-bit Windows-1252 text; the windows show QString.
// These convert at that boundary through Qt's own conversions.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace kavrel {

// True when Qt offers the "windows-1252" codec in both directions. Without it
// no file of the game could be read or written correctly.
bool cp1252Available();

// Every byte has a character (the five bytes the code page leaves undefined
// come back as the control characters of the same number), so decoding never
// fails and encoding the result gives the same bytes again.
QString decodeCp1252(std::string_view bytes);

// The bytes of `text`, or nothing when some character has no byte in the code
// page: such text is refused rather than written with a substitute.
std::optional<std::string> encodeCp1252(const QString& text);

// True when encodeCp1252(text) succeeds.
bool fitsCp1252(const QString& text);

// True when `text` fits the code page and holds no control character (a line
// break, a tab, one of the code page's undefined bytes): a file could carry
// those, but no line of a window shows them as they were typed.
bool fitsCp1252Line(const QString& text);

// The bytes of a text file that a text editor saved as UTF-8, in
// Windows-1252: a file that starts with the UTF-8 byte-order mark, or that is
// valid UTF-8 and holds more than ASCII. Nothing when the bytes are to be
// taken as they are: plain ASCII, the code page's own bytes, and UTF-8 with a
// character the code page has no place for (converting it would lose that
// character when the file is written again).
std::optional<std::string> utf8AsCp1252(std::string_view bytes);

}  // namespace kavrel
