// The leftovers of killed writes are removed at start: only the names the
// game's writes give their temporary files and locks, only for the game's
// own files, only when they are old. Everything else in the folder stays.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Leftovers.h"

namespace kavrel {
namespace {

const QStringList kGameFiles{"Deutsch.ix", "English.ix", "Kavrel.top", "Kavrel.ini"};

enum class Kind { File, Directory, Link };

struct Entry {
    const char* name;
    bool old;  // last changed two hours ago, else just now
    bool goes;
    Kind kind = Kind::File;
};

// One folder holding all of them at once.
const Entry kFolder[] = {
    {"Kavrel.top.AbCdEf", true, true},
    {"English.ix.xYzWqP", true, true},
    {"Deutsch.ix.QwErTy", true, true},
    {"Kavrel.ini.aBcDeF", true, true},
    {"Kavrel.top.lock", true, true},
    {"Deutsch.ix.lock.rmlock", true, true},
    {"English.ix.lock.rmlock.rmlock", true, true},
    // The game's own files.
    {"Kavrel.top", true, false},
    {"English.ix", true, false},
    // A write that may still be running, or a lock still held.
    {"Deutsch.ix.PoIuYt", false, false},
    {"Kavrel.ini.lock", false, false},
    // A player's copies: six letters that read as a word, other names.
    {"Kavrel.top.backup", true, false},
    {"English.ix.Backup", true, false},
    {"Deutsch.ix.BACKUP", true, false},
    {"Kavrel.top.bak", true, false},
    {"Kavrel.top.2.bak", true, false},
    {"Kavrel.top.old1", true, false},
    {"Kavrel.top.AbCd3f", true, false},
    {"Kavrel.top.AbCdEfG", true, false},
    {"Kavrel.top.lock.bak", true, false},
    {"kavrel.top.MnBvCx", true, false},
    {"Notes.txt.AbCdEf", true, false},
    {"welldone.wav.AbCdEf", true, false},
    {"Deutsch.ix.AbCdEf.txt", true, false},
    // Not a regular file of that name.
    {"Kavrel.top.DiRdIr", true, false, Kind::Directory},
    {"Kavrel.top.LiNkLi", true, false, Kind::Link},
};

void makeOld(const QString& path) {
    const timespec twoHoursAgo{::time(nullptr) - 2 * 3600, 0};
    const timespec times[2] = {twoHoursAgo, twoHoursAgo};
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(Leftovers, OnlyOldTemporariesAndLocksOfTheGamesFilesGo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile target(dir.filePath("target"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    makeOld(target.fileName());
    QStringList staying{"target"};
    int going = 0;
    for (const Entry& e : kFolder) {
        const QString path = dir.filePath(e.name);
        switch (e.kind) {
            case Kind::File: {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << e.name;
                file.write(" 1 \r\nGast,14,512\r\n");
                break;
            }
            case Kind::Directory:
                ASSERT_TRUE(QDir(dir.path()).mkdir(e.name));
                break;
            case Kind::Link:
                ASSERT_TRUE(QFile::link(target.fileName(), path));
                break;
        }
        if (e.old) makeOld(path);
        if (e.goes)
            ++going;
        else
            staying << e.name;
    }

    EXPECT_EQ(removeLeftoverTemporaries(QDir(dir.path()), kGameFiles), going);

    staying.sort();
    QStringList left =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, staying);
}

}  // namespace
}  // namespace kavrel
