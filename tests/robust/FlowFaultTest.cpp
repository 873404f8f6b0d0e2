// The two flows that rewrite a file at the player's request, through a fault
// at each step: the end of a game and adding a word answer with their failure
// box and leave the old file byte for byte; a failure after the new file is
// in place (the directory flush) is no failure and gets no such box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include "FaultName.h"
#include "platform/ScriptedMessageBoxes.h"
#include "platform/TextFile.h"
#include "ui/dialogs/Flows.h"

namespace kavrel {
namespace {

using faults::FileFault;
using faults::ScopedFileFault;

const QByteArray kTopTen = " 2 \r\nGast,14,512\r\nKavrel,9,230\r\n";
const QByteArray kVocabulary = "AST\r\nBAUM\r\nHAUS\r\nZELT\r\n";

}  // namespace

namespace faults {
void PrintTo(FileFault fault, std::ostream* os) {
    *os << faultName(fault);
}
}  // namespace faults

namespace {

class InWorkDir : public ::testing::TestWithParam<FileFault> {
  protected:
    // The constructor moves the current directory into the temporary one, so flows that use bare
    // names like "Kavrel.top" work there; the destructor moves back before dir_ is removed.
    InWorkDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~InWorkDir() override { QDir::setCurrent(previous_); }

    static void put(const QString& name, const QByteArray& bytes) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // A missing file reads as "<no file>", which equals no expected content, so a deleted file
    // fails the comparison.
    static QByteArray bytesOf(const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }
    QStringList entries() const {
        // Hidden entries are listed too, so a leftover temporary or lock file next to the target
        // shows up.
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // A DirectorySync fault strikes after the new file is in place, so only that case counts as
    // success.
    bool fails() const { return GetParam() != FileFault::DirectorySync; }

    QMainWindow main;
    ScriptedMessageBoxes boxes;

  private:
    QString previous_;
    QTemporaryDir dir_;
};

TEST_P(InWorkDir, EndOfGame) {
    put("Kavrel.top", kTopTen);
    const GameResult result{600, 20};
    int nameEntries = 0;
    // Stands in for running the name dialog modally; the count proves it is shown exactly once,
    // even when the write then fails.
    const dialogs::ShowModal nameEntry = [&](QDialog& dialog) {
        ++nameEntries;
        dialog.findChild<QLineEdit*>("nameField")->setText("Neu");
        dialog.findChild<QPushButton*>("okButton")->click();
    };
    {
        // The scope ends the injected fault before the checks read the files.
        ScopedFileFault injected(GetParam());
        dialogs::runEndOfGame(&main, Language::German, result, boxes, nameEntry);
    }
    EXPECT_EQ(nameEntries, 1);
    if (fails()) {
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].title, "Kavrel: Fataler Fehler");
        EXPECT_TRUE(boxes.shown()[0].text.startsWith("Fataler Fehler !  "));
        EXPECT_EQ(bytesOf("Kavrel.top"), kTopTen);
    } else {
        EXPECT_TRUE(boxes.shown().empty());
        // A result of {600, 20} is stored as "Neu,20,600", placed before Gast's 14, and the count
        // rises from 2 to 3.
        EXPECT_EQ(bytesOf("Kavrel.top"), " 3 \r\nNeu,20,600\r\nGast,14,512\r\nKavrel,9,230\r\n");
    }
    // After every fault, only the target file remains: no temporary file survives.
    EXPECT_EQ(entries(), QStringList{"Kavrel.top"});
}

TEST_P(InWorkDir, AddWord) {
    put("English.ix", kVocabulary);
    // With " maus " as the answer, the expected file has MAUS between HAUS and ZELT, so the input
    // is trimmed, uppercased and sorted in.
    boxes.answerInput(" maus ");
    {
        ScopedFileFault injected(GetParam());
        dialogs::addWord(
            &main, Language::English, [](std::string_view word) { return word == "HAUS"; }, boxes);
    }
    ASSERT_EQ(boxes.shown().size(), 2u);  // the input box, then the answer
    if (fails()) {
        EXPECT_EQ(boxes.shown()[1].title, "Kavrel: Fatal Error");
        EXPECT_EQ(boxes.shown()[1].style, BoxStyle::Warning);
        EXPECT_EQ(bytesOf("English.ix"), kVocabulary);
    } else {
        EXPECT_EQ(boxes.shown()[1].title, "Add Word");
        EXPECT_EQ(bytesOf("English.ix"), "AST\r\nBAUM\r\nHAUS\r\nMAUS\r\nZELT\r\n");
    }
    EXPECT_EQ(entries(), QStringList{"English.ix"});
}

INSTANTIATE_TEST_SUITE_P(Faults, InWorkDir,
                         ::testing::Values(FileFault::Read, FileFault::Open, FileFault::Write,
                                           FileFault::Sync, FileFault::Commit,
                                           FileFault::DirectorySync),
                         [](const auto& info) { return std::string(faultName(info.param)); });

}  // namespace
}  // namespace kavrel

int main(int argc, char** argv) {
    // Widgets need a platform; offscreen is the default here, but a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any test creates its main window.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
