/*
 * Turns a typed answer into a candidate vocabulary word and writes it into the vocabulary file.
 * normaliseNewWord trims spaces and capitalises each character. checkNewWord runs its tests in a
 * fixed order and hands back the Windows-1252 bytes only when the word is accepted. addWordToFile
 * locks the file, reads it, converts UTF-8 to the code page, refuses a word already present, then
 * writes atomically. textWithWord and addWordToFile both go through textWith, so the word lands at
 * the same place either way.
 */
#include "vocabulary/AddWord.h"

#include <QStringView>
#include <algorithm>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "platform/TextWriter.h"
#include "vocabulary/VocabularyFile.h"
#include "vocabulary/VocabularyText.h"

namespace kavrel {

namespace {

constexpr QChar kSharpS(0x00DF);
constexpr qsizetype kMaxLength = 10;
constexpr qsizetype kMinLength = 3;

// Characters, not UTF-16 units: a character outside the basic plane is one.
qsizetype characterCount(const QString& text) {
    // Low surrogates are skipped, so a pair counts once: three letters plus one character outside
    // the basic plane are five UTF-16 units but count as four.
    qsizetype count = 0;
    for (QChar c : text)
        if (!c.isLowSurrogate()) ++count;
    return count;
}

QChar capitalOf(QChar c) {
    // Surrogate halves come back unchanged, because QChar::toUpper maps only one UTF-16 unit at a
    // time.
    if (c == kSharpS || c.isSurrogate()) return c;
    const QChar upper = c.toUpper();
    // A capital outside the code page (µ becomes Greek Mu) would make a
    // writable word unwritable: such a character keeps its form.
    return fitsCp1252(QString(upper)) ? upper : c;
}

std::optional<std::string> textWith(std::vector<std::string_view> words, std::string_view word) {
    // `words` is a by-value copy, so the caller's list keeps its order; the inserted view of
    // `word` is only used inside this call.
    words.insert(words.begin() + std::ptrdiff_t(placeOfNewWord(words, word)), word);
    return vocabularyText(words);
}

}  // namespace

QString normaliseNewWord(const QString& answer) {
    qsizetype begin = 0;
    qsizetype end = answer.size();
    while (begin < end && answer[begin] == u' ') ++begin;
    while (end > begin && answer[end - 1] == u' ') --end;
    QString word = answer.mid(begin, end - begin);
    for (QChar& c : word) c = capitalOf(c);
    return word;
}

CheckedWord checkNewWord(const QString& word, const Vocabulary& known) {
    return checkNewWord(word, [&known](std::string_view w) { return known.contains(w); });
}

CheckedWord checkNewWord(const QString& word, const KnownWord& known) {
    const qsizetype length = characterCount(word);
    // Length is tested first, so "A B" (three characters) reports HoldsBlank, but "A B C D E F"
    // (eleven) reports TooLong.
    if (length > kMaxLength) return {WordCheck::TooLong, {}};
    if (length < kMinLength) return {WordCheck::TooShort, {}};
    if (word.contains(u' ')) return {WordCheck::HoldsBlank, {}};
    if (word.contains(u'-')) return {WordCheck::HoldsHyphen, {}};
    if (word.contains(kSharpS)) return {WordCheck::HoldsSharpS, {}};
    std::optional<std::string> bytes = encodeCp1252(word);
    if (!bytes || !fitsCp1252Line(word) || !fieldText(*bytes)) return {WordCheck::Unwritable, {}};
    // The lookup takes the encoded bytes, so the match is byte for byte in the code page.
    if (known(*bytes)) return {WordCheck::AlreadyKnown, {}};
    return {WordCheck::Accepted, std::move(*bytes)};
}

std::optional<std::string> textWithWord(std::string_view oldText, std::string_view word) {
    return textWith(vocabularyFields(oldText), word);
}

AddWordResult addWordToFile(const QString& path, std::string_view word,
                            const WhileWaiting& whileWaiting) {
    FileLock lock(path);
    // The lock stays held through the read and the write, and the write is handed the lock itself.
    if (!lock.lock(whileWaiting)) return AddWordResult::Failed;
    const FileBytes old = readWholeFile(path, kMostVocabularyBytes);
    if (!old.ok()) return AddWordResult::Failed;
    std::string_view oldText(old.bytes.constData(), std::size_t(old.bytes.size()));
    const std::optional<std::string> converted = utf8AsCp1252(oldText);
    // From here on the views point into `converted`, which lives until return, so every field in
    // `words` stays valid.
    if (converted) oldText = *converted;
    std::vector<std::string_view> words = vocabularyFields(oldText);
    // The vocabulary in memory is the one loaded at start; the file also
    // holds the words added since.
    if (std::find(words.begin(), words.end(), word) != words.end())
        return AddWordResult::AlreadyInFile;
    const std::optional<std::string> text = textWith(std::move(words), word);
    if (!text) return AddWordResult::Failed;
    // The size is tested before anything is written, so a TooLarge result leaves the file as it
    // was.
    if (qint64(text->size()) > kMostVocabularyBytes) return AddWordResult::TooLarge;
    return writeFileAtomically(path, *text, &lock) ? AddWordResult::Added : AddWordResult::Failed;
}

}  // namespace kavrel
