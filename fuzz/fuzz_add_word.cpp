// The add-word rewrite of any old vocabulary text, checked against a simple
// model: the new text reads back as every old word in its old order with the
// new word exactly once, directly before the first old word of its length
// that sorts after it, else after the last word of its length, else at the
// end. The new word comes the way the player's answer does: decoded,
// normalised and accepted by the rules.
//
// Input: one byte n, then n bytes of the typed answer (Windows-1252), then
// the old file.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzFile.h"
#include "platform/Cp1252.h"
#include "platform/TextReader.h"
#include "vocabulary/AddWord.h"

using namespace kavrel;

namespace {

std::vector<std::string_view> fieldsOf(std::string_view text) {
    std::vector<std::string_view> fields;
    TextReader reader(text);
    while (auto field = reader.readField()) fields.push_back(*field);
    return fields;
}

// Where the model puts the word. std::string_view compares bytes unsigned,
// so Ä Ö Ü sort after Z.
std::size_t modelPlace(const std::vector<std::string_view>& old, std::string_view word) {
    std::size_t place = old.size();
    bool sameLengthSeen = false;
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (old[i].size() != word.size()) continue;
        if (word < old[i]) return i;
        sameLengthSeen = true;
        place = i + 1;
    }
    return sameLengthSeen ? place : old.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t answerSize = std::min<std::size_t>(data[0], size - 1);
    const std::string_view answer = fuzz::viewOf(data + 1, answerSize);
    const std::string_view oldText = fuzz::viewOf(data + 1 + answerSize, size - 1 - answerSize);

    const CheckedWord checked = checkNewWord(normaliseNewWord(decodeCp1252(answer)), Vocabulary{});
    if (checked.check != WordCheck::Accepted) return 0;
    const std::string& word = checked.bytes;
    KAVREL_FUZZ_CHECK(word.size() >= 3 && word.size() <= 10);

    const std::optional<std::string> newText = textWithWord(oldText, word);
    // Every field read from a text can be written back as it was read.
    KAVREL_FUZZ_CHECK(newText.has_value());

    const std::vector<std::string_view> old = fieldsOf(oldText);
    std::vector<std::string_view> expected = old;
    expected.insert(expected.begin() + std::ptrdiff_t(modelPlace(old, word)), word);
    KAVREL_FUZZ_CHECK(fieldsOf(*newText) == expected);

    // One word per line, CR LF: the rewrite of the rewrite keeps it so.
    KAVREL_FUZZ_CHECK(newText->empty() || newText->substr(newText->size() - 2) == "\r\n");
    return 0;
}
