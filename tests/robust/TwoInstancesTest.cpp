// Two instances of the game in one folder, each a real process, end a game
// each: while the first one's name entry dialog is open, the second ends its
// game and enters "Bee"; then "Ay" is entered in the first. Both results are
// in the table afterwards.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>

#include "WorkDir.h"
#include "platform/ScriptedMessageBoxes.h"
#include "ui/dialogs/Flows.h"

namespace kavrel {
namespace {

using testing::WorkDir;

TEST(TwoInstances, ResultEnteredWhileTheOtherAsksForItsNameStays) {
    WorkDir dir;
    ASSERT_TRUE(dir.valid());
    ASSERT_TRUE(WorkDir::write("Kavrel.top", " 2 \r\nGast,14,512\r\nKavrel,9,230\r\n"));
    QMainWindow main;
    ScriptedMessageBoxes boxes;
    const GameResult result{300, 10};
    int other = -1;
    dialogs::runEndOfGame(&main, Language::German, result, boxes, [&other](QDialog& nameEntry) {
        other = QProcess::execute(QStringLiteral(KAVREL_END_OF_GAME), {"400", "12", "Bee"});
        nameEntry.findChild<QLineEdit*>("nameField")->setText("Ay");
        nameEntry.findChild<QPushButton*>("okButton")->click();
    });
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(WorkDir::read("Kavrel.top"),
              QByteArray(" 4 \r\nGast,14,512\r\nBee,12,400\r\nAy,10,300\r\nKavrel,9,230\r\n"));
    EXPECT_EQ(dir.files(), QStringList{"Kavrel.top"});
}

}  // namespace
}  // namespace kavrel
