// Files far larger than memory in the game's places: sparse files of 64 GiB,
// which take no room on the disk. Each reader takes only what it uses, so
// the view, the end of a game, adding a word and the language file neither
// crash nor wait for the file to be read; the vocabulary loader refuses it.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "WorkDir.h"
#include "language/LanguageFile.h"
#include "platform/ScriptedMessageBoxes.h"
#include "ui/dialogs/Flows.h"
#include "ui/dialogs/TopTenWindow.h"
#include "vocabulary/VocabularyFile.h"

namespace kavrel {
namespace {

using testing::WorkDir;

constexpr qint64 kGiant = qint64(64) << 30;

class GiantFile : public ::testing::Test {
  protected:
    // A file of `size` zero bytes that takes no room on the disk; false where
    // the file system cannot hold one.
    static bool makeSparse(const QString& name, qint64 size = kGiant) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.resize(size);
    }

    void SetUp() override {
        ASSERT_TRUE(dir_.valid());
        for (const char* name : {"Kavrel.top", "English.ix", "Kavrel.ini"})
            if (!makeSparse(name)) GTEST_SKIP() << "no sparse files of 64 GiB here";
    }

    WorkDir dir_;
    QMainWindow main_;
    ScriptedMessageBoxes boxes_;
};

TEST_F(GiantFile, TopTenViewShowsAnEmptyTable) {
    dialogs::showTopTen(&main_, Language::English);
    const auto views = main_.findChildren<dialogs::TopTenWindow*>();
    ASSERT_EQ(views.size(), 1);
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(
            views[0]->findChild<QLabel*>(QStringLiteral("entry%1").arg(i))->text().isEmpty());
    EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(GiantFile, EndOfGameWritesANewTableAndKeepsTheOldFile) {
    const GameResult result{40, 2};
    dialogs::runEndOfGame(&main_, Language::German, result, boxes_, [](QDialog& nameEntry) {
        nameEntry.findChild<QLineEdit*>("nameField")->setText("Gast");
        nameEntry.findChild<QPushButton*>("okButton")->click();
    });
    EXPECT_TRUE(boxes_.shown().empty());
    EXPECT_EQ(WorkDir::read("Kavrel.top"), QByteArray(" 1 \r\nGast,2,40\r\n"));
    EXPECT_EQ(QFileInfo("Kavrel.top.bak").size(), kGiant);
}

TEST_F(GiantFile, VocabularyIsRefusedAndAddingAWordFails) {
    EXPECT_FALSE(loadVocabulary("English.ix").ok());
    boxes_.answerInput("maus");
    dialogs::addWord(
        &main_, Language::English, [](std::string_view word) { return word == "HAUS"; }, boxes_);
    ASSERT_EQ(boxes_.shown().size(), 2u);  // the input box, then the failure
    EXPECT_EQ(boxes_.shown()[1].title, "Kavrel: Fatal Error");
    EXPECT_EQ(QFileInfo("English.ix").size(), kGiant);
}

TEST_F(GiantFile, LanguageFileIsReadFromItsStart) {
    // Zero bytes are an item, and no "english": German, as for any other.
    EXPECT_EQ(readLanguageFile("Kavrel.ini"), Language::German);
}

}  // namespace
}  // namespace kavrel
