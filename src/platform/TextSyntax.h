#pragma once
// The bytes that shape the game's text files: fields end at a comma or a line
// end, a field may be quoted, blanks before a field are skipped.

namespace kavrel::text_syntax {

inline constexpr char kFieldBlank = ' ';  // skipped before a field, trimmed after an unquoted one
inline constexpr char kQuote = '"';
inline constexpr char kComma = ',';
inline constexpr char kCR = '\r';
inline constexpr char kLF = '\n';

}  // namespace kavrel::text_syntax
