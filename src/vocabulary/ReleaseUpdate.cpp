#include "vocabulary/ReleaseUpdate.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "platform/TextReader.h"
#include "platform/TextWriter.h"
#include "vocabulary/ReleaseChanges.h"
#include "vocabulary/ReleaseHistory.h"
#include "vocabulary/ReleaseSectionApply.h"
#include "vocabulary/VocabularyFile.h"
#include "vocabulary/VocabularyText.h"

namespace kavrel {

namespace {

// A marker is one short line; whatever follows it is not read.
constexpr qint64 kMarkerBytes = 256;

std::string_view viewOf(const QByteArray& bytes) {
    return {bytes.constData(), std::size_t(bytes.size())};
}

// Nothing when the marker is missing, unreadable or holds no version: then
// the vocabulary's words tell which releases it holds.
std::optional<ReleaseVersion> readMarker(const QString& path) {
    const FileBytes file = readFileStart(path, kMarkerBytes);
    if (!file.ok()) return std::nullopt;
    // A text editor may have saved it as UTF-8 with a byte-order mark.
    const std::optional<std::string> converted = utf8AsCp1252(viewOf(file.bytes));
    TextReader reader(converted ? std::string_view(*converted) : viewOf(file.bytes));
    const std::optional<std::string_view> line = reader.readLine();
    return line ? ReleaseVersion::parse(*line) : std::nullopt;
}

bool isNewer(const std::optional<ReleaseVersion>& release,
             const std::optional<ReleaseVersion>& marker) {
    return release && (!marker || *marker < *release);
}

// A vocabulary the update may change: bytes in the code page, or UTF-8 that
// an editor saved, which `converted` then holds in the code page. False for
// bytes among which lines in the code page would be mangled text: NUL bytes
// (UTF-16 or UTF-32 has them in every plain letter), a UTF-16 byte-order
// mark, and UTF-8 that is invalid after its byte-order mark or holds letters
// the code page lacks.
bool readableList(std::string_view bytes, std::optional<std::string>& converted) {
    if (bytes.find('\0') != std::string_view::npos) return false;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return false;
    converted = utf8AsCp1252(bytes);
    if (converted) return true;
    if (bytes.starts_with("\xEF\xBB\xBF")) return false;
    // The code page's own letters are no valid UTF-8.
    const bool beyondAscii =
        std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
    return !beyondAscii || !QByteArrayView(bytes.data(), qsizetype(bytes.size())).isValidUtf8();
}

// How many of `sections` (oldest first) are not newer than `marker`.
std::size_t sectionsUpTo(const std::vector<ReleaseSection>& sections,
                         const ReleaseVersion& marker) {
    const auto notNewer = [&marker](const ReleaseSection& s) {
        return !isNewer(s.version, marker);
    };
    return std::size_t(std::partition_point(sections.begin(), sections.end(), notNewer) -
                       sections.begin());
}

// Takes the sections the vocabulary at `path` lacks into it: those newer than
// the marker, or without one, those after the ones its words show it holds.
// TakenIn also when it held them all.
ReleaseUpdate updateVocabulary(const QString& path, const std::vector<ReleaseSection>& sections,
                               const std::optional<ReleaseVersion>& marker, FileLock& lock) {
    const FileBytes file = readWholeFile(path, kMostVocabularyBytes);
    if (!file.ok()) return ReleaseUpdate::Failed;
    std::optional<std::string> converted;
    if (!readableList(viewOf(file.bytes), converted)) return ReleaseUpdate::Unreadable;
    std::vector<std::string_view> words =
        vocabularyFields(converted ? std::string_view(*converted) : viewOf(file.bytes));
    const std::size_t held =
        marker ? sectionsUpTo(sections, *marker) : sectionsHeld(words, sections);
    if (!applyReleaseSections(words, std::span(sections).subspan(held)))
        return ReleaseUpdate::TakenIn;
    const std::optional<std::string> text = vocabularyText(words);
    if (!text) return ReleaseUpdate::Failed;
    if (qint64(text->size()) > kMostVocabularyBytes) return ReleaseUpdate::TooLarge;
    return writeFileAtomically(path, *text, &lock) ? ReleaseUpdate::TakenIn : ReleaseUpdate::Failed;
}

bool writeMarker(const QString& path, const ReleaseVersion& version, FileLock& lock) {
    TextWriter out;
    out.printLine(version.text());
    return writeFileAtomically(path, out.bytes(), &lock);
}

ReleaseUpdate takeInUnderLock(const ReleaseFiles& files, std::string_view changes, FileLock& lock) {
    // The marker read again: another instance may have taken the changes in
    // while this one waited for the lock.
    const std::optional<ReleaseVersion> marker = readMarker(files.marker);
    const std::vector<ReleaseSection> sections = parseReleaseChanges(changes);
    if (sections.empty() || !isNewer(sections.back().version, marker))
        return ReleaseUpdate::Current;
    const ReleaseUpdate update = updateVocabulary(files.vocabulary, sections, marker, lock);
    if (update != ReleaseUpdate::TakenIn) return update;
    return writeMarker(files.marker, sections.back().version, lock) ? ReleaseUpdate::TakenIn
                                                                    : ReleaseUpdate::Failed;
}

// Said once a start on stderr: the player's list stays as it is, and the
// release waits.
void reportLeftAlone(const QString& vocabulary, ReleaseUpdate update) {
    const char* why = update == ReleaseUpdate::TooLarge
                          ? "with them it would be larger than a vocabulary can be (64 MiB)"
                          : "it is no text in Windows-1252 or UTF-8";
    std::fprintf(stderr,
                 "Kavrel: %s is left as it is, without the word changes of the new "
                 "release: %s.\n",
                 QFile::encodeName(vocabulary).constData(), why);
}

}  // namespace

QString releaseChangesFileName(Language language) {
    return language == Language::English ? QStringLiteral("English.changes")
                                         : QStringLiteral("Deutsch.changes");
}

QString releaseMarkerFileName(Language language) {
    return language == Language::English ? QStringLiteral("English.release")
                                         : QStringLiteral("Deutsch.release");
}

ReleaseFiles releaseFilesIn(const QDir& folder, Language language) {
    return {folder.filePath(vocabularyFileName(language)),
            folder.filePath(releaseChangesFileName(language)),
            folder.filePath(releaseMarkerFileName(language))};
}

ReleaseUpdate takeInReleaseChanges(const ReleaseFiles& files, const WhileWaiting& whileWaiting) {
    const FileBytes changes = readWholeFile(files.changes, kMostVocabularyBytes);
    if (!changes.ok()) return ReleaseUpdate::Current;
    const std::string_view text = viewOf(changes.bytes);
    // What every start but the first after an upgrade pays: the marker and
    // the section headers, no vocabulary.
    if (!isNewer(newestRelease(text), readMarker(files.marker))) return ReleaseUpdate::Current;

    FileLock lock(files.vocabulary);
    if (!lock.lock(whileWaiting)) return ReleaseUpdate::Failed;
    try {
        return takeInUnderLock(files, text, lock);
    } catch (const std::bad_alloc&) {
        // The words do not fit in memory: the load that follows says so.
        return ReleaseUpdate::Failed;
    } catch (const std::length_error&) {
        return ReleaseUpdate::Failed;
    }
}

std::optional<Vocabulary> readUpdatedVocabulary(Language language) {
    const ReleaseFiles files = releaseFilesIn(QDir(), language);
    const ReleaseUpdate update = takeInReleaseChanges(files);
    if (update == ReleaseUpdate::Unreadable || update == ReleaseUpdate::TooLarge)
        reportLeftAlone(files.vocabulary, update);
    return readVocabulary(language);
}

}  // namespace kavrel
