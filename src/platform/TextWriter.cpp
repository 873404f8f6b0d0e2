/*
 * Builds a file's bytes in memory, every line ending in CR LF, and spells field values so that
 * TextReader::readField reads them back unchanged.
 */
#include "platform/TextWriter.h"

namespace kavrel {

void TextWriter::printLine(std::string_view text) {
    bytes_.append(text);
    bytes_.append("\r\n");
}

void TextWriter::printNumber(long long n) {
    if (n >= 0) bytes_.push_back(' ');
    bytes_.append(std::to_string(n));
    bytes_.append(" \r\n");
}

std::optional<std::string> fieldText(std::string_view value) {
    // The reader would skip a leading blank, trim a trailing one and take a leading quote as the
    // start of a quoted field; an empty value is written as nothing.
    const bool needsQuotes =
        !value.empty() && (value.front() == ' ' || value.back() == ' ' || value.front() == '"' ||
                           value.find_first_of(",\r\n") != value.npos);
    if (!needsQuotes) return std::string(value);
    // The field rules know no escape for a quote inside quotes.
    if (value.find('"') != value.npos) return std::nullopt;
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted.push_back('"');
    quoted.append(value);
    quoted.push_back('"');
    return quoted;
}

}  // namespace kavrel
