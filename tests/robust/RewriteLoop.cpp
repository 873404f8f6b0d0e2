/*
 * Rewrites one of three kinds of file step by step, with each step's input worked out from its
 * step number i alone, so a run can be repeated. wordFor, entryFor and releaseChangesFor turn i
 * into a word, a Top 10 entry or a whole change file. seedText gives each kind its starting
 * contents, and filesOf lists the files a kind writes. rewriteStep applies step i to a path and
 * reports success, and kindName and kindOf map a kind to its name and back.
 */
#include "RewriteLoop.h"

#include <QFileInfo>

#include "platform/TextFile.h"
#include "topten/TopTen.h"
#include "vocabulary/AddWord.h"
#include "vocabulary/ReleaseUpdate.h"

namespace kavrel::robust {

namespace {

// Shift-xor, multiply, shift-xor: spreads each input bit over the whole 64-bit result, so
// neighbouring i give unrelated values.
std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return x;
}

}  // namespace

std::string wordFor(std::uint64_t i) {
    std::uint64_t h = mix(i + 1);
    // Length is 3 + h % 8, so 3 to 10 letters.
    std::string word(3 + h % 8, 'A');
    for (char& c : word) {
        h = mix(h);
        // Each letter rehashes h. About one in 29 is the byte 0xC4, the rest are A to Z.
        c = h % 29 == 0 ? '\xC4' : char('A' + h % 26);
    }
    return word;
}

TopTenEntry entryFor(std::uint64_t i) {
    static const char* const names[] = {"Gast", "Meier, Hans", "J\xC3\xB6rg", "  Ada", "Kavrel"};
    // Appending i keeps every name distinct, e.g. i = 7 gives "Meier, Hans7".
    const QString name = QString::fromUtf8(names[i % 5]) + QString::number(i);
    // Words found fall in 0 to 39 and the score in 0 to 1999.
    return makeTopTenEntry(name, long(i % 40), long(mix(i) % 2000));
}

namespace {

// Two letters and the number: no seed word holds a digit, and no two
// sections name the same word.
std::string releaseWordFor(std::uint64_t j) {
    return wordFor(5000 + j).substr(0, 2) + std::to_string(j);
}

std::string sectionFor(std::uint64_t j) {
    // Appended piece by piece: "[1." + ... is, to GCC 12 at -O3, an
    // overlapping copy (-Wrestrict).
    std::string text = "[1.";
    text.append(std::to_string(j)).append("]\r\n+").append(releaseWordFor(j)).append("\r\n");
    // From j = 3 on, every third section also removes the word added by section j - 1.
    if (j % 3 == 0) text.append("-").append(releaseWordFor(j - 1)).append("\r\n");
    return text;
}

bool takeInRelease(const QString& vocabulary, std::uint64_t i) {
    const ReleaseFiles files = releaseFilesIn(QFileInfo(vocabulary).dir(), Language::German);
    // What the launcher does before the game starts: the new change file.
    return writeFileAtomically(files.changes, releaseChangesFor(i)) &&
           takeInReleaseChanges(files) == ReleaseUpdate::TakenIn;
}

}  // namespace

std::string releaseChangesFor(std::uint64_t i) {
    std::string text = std::string("# release 1.").append(std::to_string(i + 1)).append("\r\n");
    // Each change file repeats all earlier sections plus one new one; i = 0 gives header 1.1 and
    // section 1 only.
    for (std::uint64_t j = 1; j <= i + 1; ++j) text += sectionFor(j);
    return text;
}

const char* kindName(Rewritten kind) {
    switch (kind) {
        case Rewritten::Vocabulary:
            return "vocabulary";
        case Rewritten::TopTen:
            return "topten";
        case Rewritten::Release:
            return "release";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

Rewritten kindOf(const std::string& name) {
    if (name == "topten") return Rewritten::TopTen;
    // Any unknown name falls back to Vocabulary.
    return name == "release" ? Rewritten::Release : Rewritten::Vocabulary;
}

QString fileNameOf(Rewritten kind) {
    return kind == Rewritten::TopTen ? topTenFileName() : QStringLiteral("Deutsch.ix");
}

QStringList filesOf(Rewritten kind) {
    // Release steps rewrite the vocabulary and also write the change and marker files.
    if (kind != Rewritten::Release) return {fileNameOf(kind)};
    return {fileNameOf(kind), releaseChangesFileName(Language::German),
            releaseMarkerFileName(Language::German)};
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
    if (kind == Rewritten::Release) return takeInRelease(path, i);
    return enterIntoTopTen(path, entryFor(i));
}

}  // namespace kavrel::robust
