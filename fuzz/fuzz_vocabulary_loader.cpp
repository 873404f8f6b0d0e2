// Loading a vocabulary file of any bytes: no crash, no failure, and the words
// are the fields of the file in file order, each exactly as the reader gives
// it (the loader neither checks nor changes a word), once a file that a text
// editor saved as UTF-8 is in the code page of the tiles.

#include <cstdint>

#include "FuzzFile.h"
#include "platform/Cp1252.h"
#include "platform/TextReader.h"
#include "vocabulary/VocabularyFile.h"

using namespace kavrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::viewOf(data, size);
    const QString path = fuzz::scratchPath(QStringLiteral("Deutsch.ix"));
    fuzz::putFile(path, text);

    const VocabularyLoad load = loadVocabulary(path);
    KAVREL_FUZZ_CHECK(load.ok());

    const std::optional<std::string> converted = utf8AsCp1252(text);
    TextReader reader(converted ? std::string_view(*converted) : text);
    std::size_t i = 0;
    while (auto field = reader.readField()) {
        KAVREL_FUZZ_CHECK(i < load.words.size());
        KAVREL_FUZZ_CHECK(load.words[i] == *field);
        ++i;
    }
    KAVREL_FUZZ_CHECK(i == load.words.size());
    KAVREL_FUZZ_CHECK(size > 0 || load.words.empty());
    return 0;
}
