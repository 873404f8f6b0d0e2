// The menu items of Form1 that work beside the game.
#include <QAction>

#include "platform/Dialogs.h"
#include "platform/DocumentOpener.h"
#include "ui/Announcer.h"
#include "ui/Form1.h"
#include "ui/Form1Files.h"
#include "ui/Form1Texts.h"
#include "ui/dialogs/Flows.h"

namespace kavrel::ui {

void Form1::UM_Neues_Click() {
    game_->newGame();
}

void Form1::UM_Level_Click(int level) {
    game_->applyLevel(level);
}

void Form1::showCheckedLanguage() {
    menu_.UM_Deutsch->setChecked(sprache() == Sprache::Deutsch);
    menu_.UM_English->setChecked(sprache() == Sprache::English);
}

// The language items only store the choice for the next start: the running
// program, its captions and the check mark stay as they are.
void Form1::UM_Sprache_Click(Sprache chosen) {
    showCheckedLanguage();  // undo the toggle of the menu item itself
    if (chosen == sprache()) return;
    if (!writeLanguageFile(chosen)) return;  // silently, as with the dialog
    const MessageText message = languageChosenMessage(chosen);
    services_.dialogs->message(this, message.text, MsgStyle::Information, message.title);
}

void Form1::UM_TopOpen_Click() {
    dialogs::showTopTen(this, sprache());
}

void Form1::UM_TopDel_Click() {
    dialogs::deleteTopTen(this, sprache(), *services_.dialogs);
}

void Form1::UM_Wortbank_Click() {
    dialogs::addWord(this, sprache(), game_->state().wortschatz, *services_.dialogs);
}

void Form1::UM_Helpe_Click() {
    dialogs::openHelp(sprache(), openDocument());
}

void Form1::UM_About_Click() {
    dialogs::showAbout(this, sprache(), *services_.dialogs, services_.showModal, openDocument());
}

// The end of a game after the letter buttons were closed: the game-over
// dialog, or the name entry and the new Top 10.
void Form1::recordResult(long punkte, long worte) {
    announceFinds();  // the drop that ended the game may have found a word too
    announcer_->announce(gameOverNews(sprache(), worte, punkte));
    dialogs::runEndOfGame(this, game_->mutableState(), *services_.dialogs, services_.showModal);
}

dialogs::OpenDocument Form1::openDocument() const {
    DocumentOpener* opener = services_.opener;
    return [opener](const QString& nameOrAddress) { opener->open(nameOrAddress); };
}

}  // namespace kavrel::ui
