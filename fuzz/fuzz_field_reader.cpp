// The field and line reader over any bytes: it always ends, every field and
// line is a piece of the text, and every value the writer spells as a field
// reads back as exactly that value.

#include <cstdint>
#include <string>

#include "FuzzFile.h"
#include "platform/TextReader.h"
#include "platform/TextWriter.h"

using namespace kavrel;

namespace {

bool inside(std::string_view piece, std::string_view text) {
    return piece.empty() || (piece.data() >= text.data() &&
                             piece.data() + piece.size() <= text.data() + text.size());
}

void checkFields(std::string_view text) {
    TextReader reader(text);
    std::size_t fields = 0;
    while (auto field = reader.readField()) {
        KAVREL_FUZZ_CHECK(inside(*field, text));
        // Every field but one at the very end consumes at least one byte.
        KAVREL_FUZZ_CHECK(++fields <= text.size() + 1);
        (void)numericValue(*field);
        const std::optional<std::string> spelled = fieldText(*field);
        if (!spelled) continue;
        TextWriter out;
        out.printLine(*spelled);
        TextReader back(out.bytes());
        KAVREL_FUZZ_CHECK(back.readField() == *field);
        KAVREL_FUZZ_CHECK(back.atEnd());
    }
    KAVREL_FUZZ_CHECK(reader.atEnd());
}

void checkLines(std::string_view text) {
    TextReader reader(text);
    std::size_t lines = 0;
    while (auto line = reader.readLine()) {
        KAVREL_FUZZ_CHECK(inside(*line, text));
        KAVREL_FUZZ_CHECK(line->find_first_of("\r\n") == std::string_view::npos);
        KAVREL_FUZZ_CHECK(++lines <= text.size());
        (void)numericValue(*line);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::viewOf(data, size);
    checkFields(text);
    checkLines(text);
    // The value itself as a field: the writer's spelling, when it has one,
    // must read back unchanged.
    if (const auto spelled = fieldText(text)) {
        TextWriter out;
        out.printLine(*spelled);
        TextReader back(out.bytes());
        KAVREL_FUZZ_CHECK(back.readField() == text);
    }
    return 0;
}
