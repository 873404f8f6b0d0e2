#pragma once
// Building the bytes of a sequential text file line by line, as the game
// writes all its files: every line ends with CR LF.

#include <optional>
#include <string>
#include <string_view>

namespace kavrel {

class TextWriter {
  public:
    // Writes `text` as it is, then CR LF.
    void printLine(std::string_view text);
    // Writes n in decimal with one blank before it (the place of a minus
    // sign) and one after it, then CR LF: 2 prints as " 2 ", -2 as "-2 ".
    void printNumber(long long n);

    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// How to write `value` so that TextReader::readField returns exactly `value`:
// as it is where that is safe, otherwise inside double quotes (a value with a
// comma, a line end, or a blank at either end). Nothing when no spelling can
// carry it: a value that needs the quotes but holds a double quote itself, or
// that starts with one.
std::optional<std::string> fieldText(std::string_view value);

}  // namespace kavrel
