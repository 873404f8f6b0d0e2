#include "platform/Leftovers.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace kavrel {

namespace {

// QSaveFile names its temporary file after the file it replaces, with "."
// and six letters chosen at random from a to z and A to Z.
constexpr qsizetype kRandomLetters = 6;
// FileLock's lock, and the locks QLockFile takes to remove a lock that was
// left behind, which a kill can leave too.
const QString kLock = QStringLiteral(".lock");
const QString kRemovalLock = QStringLiteral(".rmlock");

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool readsAsAWord(QStringView letters) {
    const auto lower = [](QChar c) { return c >= u'a' && c <= u'z'; };
    const auto upper = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    const QStringView tail = letters.sliced(1);
    return std::all_of(tail.begin(), tail.end(), lower) ||
           std::all_of(letters.begin(), letters.end(), upper);
}

bool isTemporaryName(const QString& name, const QString& file) {
    if (name.size() != file.size() + 1 + kRandomLetters || !name.startsWith(file + u'.'))
        return false;
    const QStringView letters = QStringView(name).sliced(file.size() + 1);
    return std::all_of(letters.begin(), letters.end(), isAsciiLetter) && !readsAsAWord(letters);
}

bool isLockName(const QString& name, const QString& file) {
    if (!name.startsWith(file + kLock)) return false;
    QStringView rest = QStringView(name).sliced(file.size() + kLock.size());
    while (rest.startsWith(kRemovalLock)) rest = rest.sliced(kRemovalLock.size());
    return rest.isEmpty();
}

bool isLeftoverName(const QString& name, const QStringList& files) {
    return std::any_of(files.begin(), files.end(), [&name](const QString& file) {
        return isTemporaryName(name, file) || isLockName(name, file);
    });
}

}  // namespace

int removeLeftoverTemporaries(const QDir& folder, const QStringList& files,
                              std::chrono::seconds minAge) {
    QStringList patterns;
    for (const QString& file : files)
        patterns << file + QStringLiteral(".??????") << file + kLock + u'*';
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int removed = 0;
    for (const QFileInfo& info :
         folder.entryInfoList(patterns, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!info.isFile() || info.isSymLink() || !isLeftoverName(info.fileName(), files)) continue;
        // A clock that runs behind gives a time in the future: not old.
        if (info.lastModified().toUTC().secsTo(now) <= minAge.count()) continue;
        if (QFile::remove(info.filePath())) ++removed;
    }
    return removed;
}

}  // namespace kavrel
