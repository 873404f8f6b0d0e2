/*
 * Scans text already in memory with one cursor, pos_, which readField and readLine both move
 * forward, so fields and whole lines can be read in turn from one reader. Each read returns a view
 * into the text and leaves pos_ just past the separator it consumed. The free functions read a
 * decimal number at the start of a text with std::from_chars, taking the sign and the out-of-range
 * case into their own hands.
 */
#include "platform/TextReader.h"
#include "platform/TextSyntax.h"

#include <charconv>
#include <limits>

namespace kavrel {

namespace {

using namespace text_syntax;

bool isLineEnd(char c) {
    return c == kCR || c == kLF;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool TextReader::atLineEnd() const {
    return !atEnd() && isLineEnd(text_[pos_]);
}

// CR LF counts as one line end, so a file written with CR LF gives no empty line between its
// lines; a lone CR or a lone LF is consumed alone.
void TextReader::skipLineEnd() {
    if (atEnd()) return;
    if (text_[pos_] == kCR) {
        ++pos_;
        if (!atEnd() && text_[pos_] == kLF) ++pos_;
    } else if (text_[pos_] == kLF) {
        ++pos_;
    }
}

void TextReader::skipBlanks() {
    while (!atEnd() && text_[pos_] == kFieldBlank) ++pos_;
}

void TextReader::skipPastSeparator() {
    while (!atEnd() && text_[pos_] != kComma && !isLineEnd(text_[pos_])) ++pos_;
    if (atEnd()) return;
    if (text_[pos_] == kComma)
        ++pos_;
    else
        skipLineEnd();
}

std::optional<std::string_view> TextReader::readField() {
    if (atEnd()) return std::nullopt;
    // Blanks may run to the end of the text, which then gives an empty field rather than nothing.
    skipBlanks();
    if (!atEnd() && text_[pos_] == kQuote) {
        const std::size_t begin = pos_ + 1;
        const std::size_t close = text_.find(kQuote, begin);
        // With no closing quote the rest of the text is the field, and the reader is left at its
        // end.
        if (close == std::string_view::npos) {
            pos_ = text_.size();
            return text_.substr(begin);
        }
        pos_ = close + 1;
        skipPastSeparator();
        return text_.substr(begin, close - begin);
    }
    const std::size_t begin = pos_;
    while (!atEnd() && text_[pos_] != kComma && !isLineEnd(text_[pos_])) ++pos_;
    std::size_t end = pos_;
    while (end > begin && text_[end - 1] == kFieldBlank) --end;
    skipPastSeparator();
    return text_.substr(begin, end - begin);
}

std::optional<std::string_view> TextReader::readLine() {
    if (atEnd()) return std::nullopt;
    const std::size_t begin = pos_;
    while (!atEnd() && !isLineEnd(text_[pos_])) ++pos_;
    const std::size_t end = pos_;
    skipLineEnd();
    return text_.substr(begin, end - begin);
}

double numericValue(std::string_view text) {
    return numberAtStart(text).value_or(0.0);
}

std::optional<double> numberAtStart(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == kFieldBlank) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // from_chars takes no sign of its own and, unlike strtod, ignores the
    // locale, so "1,5" is 1 on every machine.
    const std::string_view rest = text.substr(i);
    // Only a digit, or a point followed by a digit, starts a number, so "inf", "nan", "." and "e5"
    // give nothing although from_chars in general format reads some of them.
    if (rest.empty() ||
        !(isDigit(rest[0]) || (rest[0] == '.' && rest.size() > 1 && isDigit(rest[1]))))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone when the number is out of range:
        // a tiny number counts as 0, a huge one as infinity.
        const std::string_view number = rest.substr(0, std::size_t(end - rest.data()));
        // Only the part from_chars parsed is searched: "1e-400" gives 0 and "1e400" gives
        // infinity, each then negated when a minus was read.
        const bool tiny = number.find("e-") != number.npos || number.find("E-") != number.npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace kavrel
