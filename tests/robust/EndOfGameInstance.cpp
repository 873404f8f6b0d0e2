// One instance of the game at the end of a game, for the tests of two
// instances in one folder:
//
//   kavrel_end_of_game SCORE WORDS NAME
//
// ends a game of SCORE points and WORDS words through the real flow, in the
// working directory, and enters NAME when the name entry dialog asks.
// Exits with 0 when no message box was shown, 1 otherwise.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "platform/ScriptedMessageBoxes.h"
#include "ui/dialogs/Flows.h"

int main(int argc, char** argv) {
    using namespace kavrel;
    if (argc != 4) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow main;
    ScriptedMessageBoxes boxes;
    const GameResult result{std::atol(argv[1]), std::atol(argv[2])};
    const QString name = QString::fromLocal8Bit(argv[3]);
    dialogs::runEndOfGame(&main, Language::German, result, boxes, [&name](QDialog& nameEntry) {
        nameEntry.findChild<QLineEdit*>("nameField")->setText(name);
        nameEntry.findChild<QPushButton*>("okButton")->click();
    });
    return boxes.shown().empty() ? 0 : 1;
}
