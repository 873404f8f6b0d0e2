// The menu items and the word-length options of the main window.
#include <QAction>
#include <QTimer>

#include "language/LanguageFile.h"
#include "platform/DocumentOpener.h"
#include "platform/MessageBoxes.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "ui/dialogs/Flows.h"

namespace kavrel::ui {

void MainWindow::onNewGame() {
    // A clearing still pending from the old game would blank cells of the
    // new board: the game drops it, and its tick must not come.
    clearTimer_->stop();
    game_->newGame();
    showGame();
}

void MainWindow::onLevel(int level) {
    game_->setLevel(level);
    showGame();
    showSettings(*shown_);  // the item toggled its own check mark
}

void MainWindow::onMinWordLength(int length) {
    game_->setMinWordLength(length);
}

void MainWindow::showCheckedLanguage() {
    menu_.germanAction->setChecked(language_ == Language::German);
    menu_.englishAction->setChecked(language_ == Language::English);
}

// The language items only store the choice for the next start: the running
// program, its captions and the check mark stay as they are.
void MainWindow::onLanguageChosen(Language chosen) {
    showCheckedLanguage();  // undo the toggle of the menu item itself
    if (chosen == language_) return;
    if (!writeLanguageFile(languageFileName(), chosen)) return;  // silently, as with the dialog
    const MessageText message = languageChosenMessage(chosen);
    services_.boxes->message(this, message.text, BoxStyle::Information, message.title);
}

void MainWindow::onShowTopTen() {
    dialogs::showTopTen(this, language_);
}

void MainWindow::onClearTopTen() {
    dialogs::deleteTopTen(this, language_, *services_.boxes);
}

void MainWindow::onAddWord() {
    // The loaded words live in the index: the test for a known word waits
    // for it as a drop does.
    if (!prepareSearch()) return;
    dialogs::addWord(
        this, language_, [this](std::string_view word) { return lexicon_->contains(word); },
        *services_.boxes);
}

void MainWindow::onHelp() {
    dialogs::openHelp(language_, openDocument());
}

void MainWindow::onAbout() {
    dialogs::showAbout(this, language_, *services_.boxes, services_.showModal, openDocument());
}

dialogs::OpenDocument MainWindow::openDocument() const {
    DocumentOpener* opener = services_.opener;
    return [opener](const QString& nameOrAddress) { opener->open(nameOrAddress); };
}

}  // namespace kavrel::ui
