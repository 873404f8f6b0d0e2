#pragma once
// Reading a sequential text file field by field or line by line, by the rules
// every file of the game is written for. Works on bytes already in memory:
// the fields it returns are views into that text, so reading a vocabulary of
// a quarter of a million words allocates nothing per word.
//
// Line ends: CR LF, a lone LF and a lone CR each end one line.
// Blank means the space character.

#include <optional>
#include <string_view>

namespace kavrel {

class TextReader {
  public:
    // `text` must outlive the reader and every view it returns.
    explicit TextReader(std::string_view text) : text_(text) {}

    // True when nothing is left to read.
    bool atEnd() const { return pos_ >= text_.size(); }

    // One field. Leading blanks are skipped. A field that starts with a double
    // quote runs to the closing quote (commas and line ends included, or to
    // the end of the text when none follows); whatever stands between the
    // closing quote and the next comma or line end is dropped. Any other field
    // ends at a comma or a line end, trailing blanks dropped. The comma or
    // line end after the field is consumed. Nothing when at the end.
    std::optional<std::string_view> readField();

    // Everything up to the line end, without it; the line end is consumed.
    // Nothing when at the end.
    std::optional<std::string_view> readLine();

  private:
    bool atLineEnd() const;
    void skipLineEnd();
    void skipBlanks();
    // Consumes up to and including the next comma or line end.
    void skipPastSeparator();

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The numeric value of a text: the decimal number at its start (sign,
// digits, fraction, exponent), leading blanks skipped; 0 when there is none.
// Never fails; a number too large for a double gives plus or minus infinity.
double numericValue(std::string_view text);

// The number numericValue reads, or nothing when the text holds none.
std::optional<double> numberAtStart(std::string_view text);

}  // namespace kavrel
