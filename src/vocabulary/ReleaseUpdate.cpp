#include "vocabulary/ReleaseUpdate.h"

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "platform/TextReader.h"
#include "platform/TextWriter.h"
#include "vocabulary/ReleaseChanges.h"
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
// every release is taken in.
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

std::vector<ReleaseSection> sectionsAfter(std::vector<ReleaseSection> sections,
                                          const std::optional<ReleaseVersion>& marker) {
    std::erase_if(sections,
                  [&marker](const ReleaseSection& s) { return !isNewer(s.version, marker); });
    return sections;
}

bool updateVocabulary(const QString& path, const std::vector<ReleaseSection>& sections) {
    const FileBytes file = readWholeFile(path, kMostVocabularyBytes);
    if (!file.ok()) return false;
    std::string_view text = viewOf(file.bytes);
    const std::optional<std::string> converted = utf8AsCp1252(text);
    if (converted) text = *converted;
    std::vector<std::string_view> words = vocabularyFields(text);
    bool changed = false;
    for (const ReleaseSection& section : sections)
        changed = applyReleaseSection(words, section) || changed;
    if (!changed) return true;
    const std::optional<std::string> newText = vocabularyText(words);
    return newText && writeFileAtomically(path, *newText);
}

bool writeMarker(const QString& path, const ReleaseVersion& version) {
    TextWriter out;
    out.printLine(version.text());
    return writeFileAtomically(path, out.bytes());
}

ReleaseUpdate takeInUnderLock(const ReleaseFiles& files, std::string_view changes) {
    // The marker read again: another instance may have taken the changes in
    // while this one waited for the lock.
    const std::vector<ReleaseSection> sections =
        sectionsAfter(parseReleaseChanges(changes), readMarker(files.marker));
    if (sections.empty()) return ReleaseUpdate::Current;
    if (!updateVocabulary(files.vocabulary, sections)) return ReleaseUpdate::Failed;
    return writeMarker(files.marker, sections.back().version) ? ReleaseUpdate::TakenIn
                                                              : ReleaseUpdate::Failed;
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
        return takeInUnderLock(files, text);
    } catch (const std::bad_alloc&) {
        // The words do not fit in memory: the load that follows says so.
        return ReleaseUpdate::Failed;
    } catch (const std::length_error&) {
        return ReleaseUpdate::Failed;
    }
}

std::optional<Vocabulary> readUpdatedVocabulary(Language language) {
    (void)takeInReleaseChanges(releaseFilesIn(QDir(), language));
    return readVocabulary(language);
}

}  // namespace kavrel
