// The menu items and the word-length options of the main window.
#include <QAction>
#include <QPointer>

#include "language/LanguageFile.h"
#include "platform/DocumentOpener.h"
#include "platform/MessageBoxes.h"
#include "ui/Announcer.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "ui/dialogs/Flows.h"

namespace kavrel::ui {

void MainWindow::onNewGame() {
    perform(session_->newGame());
}

void MainWindow::onLevel(int level) {
    perform(session_->setLevel(level));
    showSettings(*shown_);  // the item toggled its own check mark
}

void MainWindow::onMinWordLength(int length) {
    perform(session_->setMinWordLength(length));
}

void MainWindow::onLettersLeft() {
    perform(session_->tellLettersLeft());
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
    dialogs::showTopTen(this, language_,
                        [announcer = QPointer<Announcer>(announcer_)](const QString& entries) {
                            if (announcer) announcer->announce(entries);
                        });
}

void MainWindow::onClearTopTen() {
    dialogs::deleteTopTen(this, language_, *services_.boxes);
}

void MainWindow::onAddWord() {
    perform(session_->addWord());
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
