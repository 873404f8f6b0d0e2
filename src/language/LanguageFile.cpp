#include "language/LanguageFile.h"

#include "platform/TextFile.h"
#include "platform/TextReader.h"
#include "platform/TextWriter.h"

namespace kavrel {

namespace {
constexpr qint64 kMostLanguageBytes = 64 * 1024;
}  // namespace

QString languageFileName() {
    return QStringLiteral("Kavrel.ini");
}

std::optional<Language> readLanguageFile(const QString& path) {
    // Its one item is a word: a look at the file's start finds it, whatever
    // else the file holds.
    const FileBytes file = readFileStart(path, kMostLanguageBytes);
    if (!file.ok()) return std::nullopt;
    TextReader reader(std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())));
    const std::optional<std::string_view> item = reader.readField();
    if (!item) return std::nullopt;
    return *item == "english" ? Language::English : Language::German;
}

bool writeLanguageFile(const QString& path, Language language) {
    TextWriter out;
    out.printLine(language == Language::English ? "english" : "deutsch");
    return writeFileAtomically(path, out.bytes());
}

}  // namespace kavrel
