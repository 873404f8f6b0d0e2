#include "vocabulary/VocabularyFile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/TextReader.h"
#include "platform/TextSyntax.h"

namespace kavrel {

namespace {

using namespace text_syntax;
// Of the bytes below '-' only those of text_syntax end or shape a field;
// every other byte is part of the word.

// One bit (the top one of its byte) for each of the 8 bytes at `p` that is
// below '-' (0x2D), which all five bytes above are; no other bit. Bytes of
// 0x80 and above are never below.
std::uint64_t lowBytes(const char* p) {
    std::uint64_t x = 0;
    std::memcpy(&x, p, sizeof x);
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kTop = 0x80 * kOnes;
    // Per byte, (x & 0x7F) + (0x80 - 0x2D) reaches the top bit exactly when
    // the low seven bits are at least 0x2D, and never carries into the next
    // byte.
    const std::uint64_t atLeast = ((x & ~kTop) + (0x80 - 0x2D) * kOnes) | x;
    return ~atLeast & kTop;
}

// Offset of the first byte below '-' in text[from, end), or end.
std::size_t nextLowByte(std::string_view text, std::size_t from) {
    const char* const data = text.data();
    std::size_t i = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= text.size(); i += 8) {
            if (const std::uint64_t low = lowBytes(data + i))
                return i + static_cast<std::size_t>(std::countr_zero(low)) / 8;
        }
    }
    while (i < text.size() && static_cast<unsigned char>(data[i]) >= 0x2D) ++i;
    return i;
}

// Reads the fields of the plain lines at the start of `text`: lines with
// neither a quote nor a comma, whose one field is the line without its
// leading and trailing blanks, exactly as TextReader reads it. Stops at the
// start of the first other line and returns its offset (text.size() when
// every line was plain). The shipped files hold only plain lines, so this
// loop, which skips along eight bytes at a time, reads all of them.
template <typename AddWord>
std::size_t readPlainLines(std::string_view text, AddWord add) {
    std::size_t line = 0;
    while (line < text.size()) {
        std::size_t end = line;
        for (;;) {
            end = nextLowByte(text, end);
            if (end == text.size()) break;
            const char c = text[end];
            if (c == kCR || c == kLF) break;
            if (c == kQuote || c == kComma) return line;
            ++end;  // a blank or another byte that belongs to the field
        }
        std::size_t begin = line;
        std::size_t last = end;
        while (begin < last && text[begin] == kFieldBlank) ++begin;
        while (last > begin && text[last - 1] == kFieldBlank) --last;
        add(text.substr(begin, last - begin));
        line = end;
        if (line < text.size() && text[line++] == kCR && line < text.size() && text[line] == kLF)
            ++line;
    }
    return line;
}

// A guess of the number of words that is high enough for the shipped files
// (lines of 12 bytes on average) and costs no pass over the bytes. Reserved
// memory that is never written takes no room in RAM.
std::size_t wordsGuess(std::string_view text) {
    return text.size() / 8 + 1;
}

// The fields of `text` in its own buffer, so that the words never take room
// twice: each field is moved to the front, after the one before. Fields are
// stretches of the text in ascending order, so a field never lands on text
// that is still to be read.
Vocabulary wordsInPlace(std::string text) {
    std::vector<std::uint32_t> ends;
    // One reservation instead of many reallocations while a quarter of a
    // million words go in; a file of shorter lines only reallocates.
    ends.reserve(wordsGuess(text));
    std::size_t used = 0;
    const auto keep = [&](std::string_view field) {
        if (used + field.size() > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("vocabulary larger than 4 GiB");
        std::memmove(text.data() + used, field.data(), field.size());
        used += field.size();
        ends.push_back(static_cast<std::uint32_t>(used));
    };
    const std::string_view all(text);
    const std::size_t plain = readPlainLines(all, keep);
    // From the first line with a quote or a comma on, by the full rules.
    TextReader reader(all.substr(plain));
    while (auto field = reader.readField()) keep(*field);
    return Vocabulary::adopt(std::move(text), std::move(ends));
}

}  // namespace

QString vocabularyFileName(Language language) {
    return language == Language::English ? QStringLiteral("English.ix")
                                         : QStringLiteral("Deutsch.ix");
}

VocabularyLoad loadVocabulary(const QString& path) {
    try {
        TextBytes file = readWholeFileText(path, kMostVocabularyBytes);
        if (!file.ok()) return {{}, file.error};
        std::string text = std::move(file.bytes);
        if (std::optional<std::string> converted = utf8AsCp1252(text)) text = std::move(*converted);
        return {wordsInPlace(std::move(text)), FileError::None};
    } catch (const std::bad_alloc&) {
        return {{}, FileError::Unreadable};
    } catch (const std::length_error&) {
        return {{}, FileError::Unreadable};
    }
}

std::optional<Vocabulary> readVocabulary(Language language) {
    VocabularyLoad load = loadVocabulary(vocabularyFileName(language));
    if (!load.ok()) return std::nullopt;
    return std::move(load.words);
}

}  // namespace kavrel
