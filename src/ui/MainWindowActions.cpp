// The menu items of the main window that work beside the game.
#include <QAction>

#include "platform/Dialogs.h"
#include "platform/DocumentOpener.h"
#include "ui/Announcer.h"
#include "ui/GameFiles.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "ui/dialogs/Flows.h"

namespace kavrel::ui {

void MainWindow::onNewGame() {
    game_->newGame();
}

void MainWindow::onLevel(int level) {
    game_->applyLevel(level);
}

void MainWindow::showCheckedLanguage() {
    menu_.germanAction->setChecked(language() == Language::German);
    menu_.englishAction->setChecked(language() == Language::English);
}

// The language items only store the choice for the next start: the running
// program, its captions and the check mark stay as they are.
void MainWindow::onLanguageChosen(Language chosen) {
    showCheckedLanguage();  // undo the toggle of the menu item itself
    if (chosen == language()) return;
    if (!writeLanguageFile(chosen)) return;  // silently, as with the dialog
    const MessageText message = languageChosenMessage(chosen);
    services_.dialogs->message(this, message.text, MsgStyle::Information, message.title);
}

void MainWindow::onShowTopTen() {
    dialogs::showTopTen(this, language());
}

void MainWindow::onClearTopTen() {
    dialogs::deleteTopTen(this, language(), *services_.dialogs);
}

void MainWindow::onAddWord() {
    dialogs::addWord(this, language(), game_->state().vocabulary, *services_.dialogs);
}

void MainWindow::onHelp() {
    dialogs::openHelp(language(), openDocument());
}

void MainWindow::onAbout() {
    dialogs::showAbout(this, language(), *services_.dialogs, services_.showModal, openDocument());
}

// The end of a game after the letter buttons were closed: the game-over
// dialog, or the name entry and the new Top 10.
void MainWindow::recordResult(long score, long wordsFound) {
    announceFinds();  // the drop that ended the game may have found a word too
    announcer_->announce(gameOverNews(language(), wordsFound, score));
    dialogs::runEndOfGame(this, game_->mutableState(), *services_.dialogs, services_.showModal);
}

dialogs::OpenDocument MainWindow::openDocument() const {
    DocumentOpener* opener = services_.opener;
    return [opener](const QString& nameOrAddress) { opener->open(nameOrAddress); };
}

}  // namespace kavrel::ui
