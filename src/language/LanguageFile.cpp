#include "language/LanguageFile.h"

#include "platform/TextFile.h"
#include "platform/TextReader.h"
#include "platform/TextWriter.h"

namespace kavrel {

QString languageFileName() {
    return QStringLiteral("Kavrel.ini");
}

std::optional<Sprache> readLanguageFile(const QString& path) {
    const FileBytes file = readWholeFile(path);
    if (!file.ok()) return std::nullopt;
    TextReader reader(std::string_view(file.bytes.constData(), std::size_t(file.bytes.size())));
    const std::optional<std::string_view> item = reader.readField();
    if (!item) return std::nullopt;
    return *item == "english" ? Sprache::English : Sprache::Deutsch;
}

bool writeLanguageFile(const QString& path, Sprache sprache) {
    TextWriter out;
    out.printLine(sprache == Sprache::English ? "english" : "deutsch");
    return writeFileAtomically(path, out.bytes());
}

}  // namespace kavrel
