// Something other than a lock under the name of a file's lock in the
// player's folder: a FIFO (which once hung the game for good), a link to
// /dev/zero or a huge file (read until memory ran out), a folder (a frozen
// window for 15 seconds). Each flow that writes the file answers at once with
// the message it has for a failed write, start-up loads the vocabulary
// without taking a release in, and the thing stays as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <functional>

#include "WorkDir.h"
#include "platform/ScriptedMessageBoxes.h"
#include "ui/dialogs/Flows.h"
#include "vocabulary/ReleaseUpdate.h"

namespace kavrel {
namespace {

using testing::WorkDir;

const QByteArray kTopTen = " 2 \r\nGast,14,512\r\nKavrel,9,230\r\n";
const QByteArray kVocabulary = "AST\r\nBAUM\r\nHAUS\r\nZELT\r\n";

struct HostileCase {
    const char* name;
    // Makes it at the path given; false where it cannot be made here.
    std::function<bool(const QString&)> make;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileLock : public ::testing::TestWithParam<HostileCase> {
  protected:
    // Puts `name` with `bytes`, and the hostile thing under its lock's name.
    void prepare(const QString& name, const QByteArray& bytes) {
        ASSERT_TRUE(WorkDir::write(name, bytes));
        if (!GetParam().make(name + ".lock")) GTEST_SKIP() << GetParam().name << " cannot be made";
        ASSERT_EQ(::lstat(QFile::encodeName(name + ".lock").constData(), &before_), 0);
    }

    // The thing under the lock's name, as it was.
    void expectLockAsItWas(const QString& name) const {
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(name + ".lock").constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before_.st_ino);
        EXPECT_EQ(after.st_mode, before_.st_mode);
    }

    WorkDir dir_;
    QMainWindow main_;
    ScriptedMessageBoxes boxes_;
    struct stat before_ {};
};

TEST_P(HostileLock, EndOfGameSaysTheTableCannotBeWritten) {
    prepare("Kavrel.top", kTopTen);
    const GameResult result{600, 20};
    dialogs::runEndOfGame(&main_, Language::German, result, boxes_, [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("nameField")->setText("Neu");
        dialog.findChild<QPushButton*>("okButton")->click();
    });
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].title, "Kavrel: Fataler Fehler");
    EXPECT_EQ(WorkDir::read("Kavrel.top"), kTopTen);
    expectLockAsItWas("Kavrel.top");
}

TEST_P(HostileLock, AddingAWordSaysTheVocabularyCannotBeWritten) {
    prepare("English.ix", kVocabulary);
    boxes_.answerInput("maus");
    dialogs::addWord(
        &main_, Language::English, [](std::string_view word) { return word == "HAUS"; }, boxes_);
    ASSERT_EQ(boxes_.shown().size(), 2u);  // the input box, then the failure
    EXPECT_EQ(boxes_.shown()[1].title, "Kavrel: Fatal Error");
    EXPECT_EQ(WorkDir::read("English.ix"), kVocabulary);
    expectLockAsItWas("English.ix");
}

TEST_P(HostileLock, DeletingTheTopTenLeavesIt) {
    prepare("Kavrel.top", kTopTen);
    boxes_.answerMessage(BoxAnswer::Yes);
    dialogs::deleteTopTen(&main_, Language::German, boxes_);
    EXPECT_EQ(boxes_.shown().size(), 1u);  // the question, and nothing after it
    EXPECT_EQ(WorkDir::read("Kavrel.top"), kTopTen);
    expectLockAsItWas("Kavrel.top");
}

TEST_P(HostileLock, StartUpLoadsTheVocabularyAsItIs) {
    prepare("Deutsch.ix", kVocabulary);
    ASSERT_TRUE(WorkDir::write("Deutsch.changes", "[1.1]\r\n-ZELT\r\n"));
    const std::optional<Vocabulary> words = readUpdatedVocabulary(Language::German);
    ASSERT_TRUE(words);
    EXPECT_EQ(words->size(), 4u);
    EXPECT_EQ(WorkDir::read("Deutsch.ix"), kVocabulary);
    EXPECT_FALSE(QFileInfo::exists("Deutsch.release"));
    expectLockAsItWas("Deutsch.ix");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileLock,
    ::testing::Values(HostileCase{"Fifo",
                                  [](const QString& at) {
                                      return ::mkfifo(QFile::encodeName(at), 0666) == 0;
                                  }},
                      HostileCase{"LinkToDevZero",
                                  [](const QString& at) { return QFile::link("/dev/zero", at); }},
                      HostileCase{"Folder", [](const QString& at) { return QDir().mkdir(at); }},
                      HostileCase{"HugeSparseFile",
                                  [](const QString& at) {
                                      QFile file(at);
                                      return file.open(QIODevice::WriteOnly) &&
                                             file.resize(qint64(64) << 30);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavrel
