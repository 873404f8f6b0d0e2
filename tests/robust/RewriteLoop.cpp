#include "RewriteLoop.h"

#include "topten/TopTen.h"
#include "vocabulary/AddWord.h"

namespace kavrel::robust {

namespace {

std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return x;
}

}  // namespace

std::string wordFor(std::uint64_t i) {
    std::uint64_t h = mix(i + 1);
    std::string word(3 + h % 8, 'A');
    for (char& c : word) {
        h = mix(h);
        c = h % 29 == 0 ? '\xC4' : char('A' + h % 26);
    }
    return word;
}

TopTenEntry entryFor(std::uint64_t i) {
    static const char* const names[] = {"Gast", "Meier, Hans", "J\xC3\xB6rg", "  Ada", "Kavrel"};
    const QString name = QString::fromUtf8(names[i % 5]) + QString::number(i);
    return makeTopTenEntry(name, long(i % 40), long(mix(i) % 2000));
}

const char* kindName(Rewritten kind) {
    return kind == Rewritten::Vocabulary ? "vocabulary" : "topten";
}

Rewritten kindOf(const std::string& name) {
    return name == "topten" ? Rewritten::TopTen : Rewritten::Vocabulary;
}

QString fileNameOf(Rewritten kind) {
    return kind == Rewritten::Vocabulary ? QStringLiteral("Deutsch.ix") : topTenFileName();
}

std::string seedText(Rewritten kind) {
    if (kind == Rewritten::TopTen) return " 3 \r\nGast,14,512\r\nKavrel,9,230\r\nAda,2,20\r\n";
    std::string text;
    for (std::uint64_t i = 1000; i < 1040; ++i) text += wordFor(i) + "\r\n";
    return text;
}

bool rewriteStep(Rewritten kind, const QString& path, std::uint64_t i) {
    // A word drawn twice is found in the file and left there: no failure.
    if (kind == Rewritten::Vocabulary)
        return addWordToFile(path, wordFor(i)) != AddWordResult::Failed;
    return enterIntoTopTen(path, entryFor(i));
}

}  // namespace kavrel::robust
