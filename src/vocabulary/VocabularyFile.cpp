#include "vocabulary/VocabularyFile.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string_view>

#include "platform/TextReader.h"

namespace kavrel {

QString vocabularyFileName(Sprache sprache) {
    return sprache == Sprache::English ? QStringLiteral("English.ix")
                                       : QStringLiteral("Deutsch.ix");
}

VocabularyLoad loadVocabulary(const QString& path) {
    FileBytes file = readWholeFile(path);
    if (!file.ok()) return {{}, file.error};
    const std::string_view text(file.bytes.constData(), std::size_t(file.bytes.size()));
    VocabularyLoad load;
    try {
        // One word per line is the usual layout: one reservation instead of
        // many reallocations while a quarter of a million words go in.
        load.words.reserve(std::size_t(std::count(text.begin(), text.end(), '\n')) + 1,
                           text.size());
        TextReader reader(text);
        while (auto word = reader.readField()) load.words.add(*word);
    } catch (const std::bad_alloc&) {
        return {{}, FileError::Unreadable};
    } catch (const std::length_error&) {
        return {{}, FileError::Unreadable};
    }
    return load;
}

}  // namespace kavrel
