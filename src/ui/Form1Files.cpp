#include "ui/Form1Files.h"

#include <QFile>
#include <QSaveFile>

// Stand-in file layer until the file formats library is wired in.
namespace kavrel::ui {

std::optional<Sprache> readLanguageFile() {
    QFile file(QStringLiteral("Kavrel.ini"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray item = file.readLine().trimmed();
    if (item.isEmpty()) return std::nullopt;
    return item == "english" ? Sprache::English : Sprache::Deutsch;
}

bool writeLanguageFile(Sprache language) {
    QSaveFile file(QStringLiteral("Kavrel.ini"));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(language == Sprache::English ? "english\r\n" : "deutsch\r\n");
    return file.commit();
}

std::optional<Wortschatz> loadVocabularyFile(Sprache language) {
    QFile file(language == Sprache::English ? QStringLiteral("English.ix")
                                            : QStringLiteral("Deutsch.ix"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    Wortschatz words;
    while (!file.atEnd()) {
        for (const QByteArray& field : file.readLine().trimmed().split(',')) {
            words.add(std::string_view(field.constData(), std::size_t(field.size())));
        }
    }
    return words;
}

}  // namespace kavrel::ui
