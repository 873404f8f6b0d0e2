// The player's moves on the main window, from the input to the screen: the
// session answers each input with a reply, and the window draws its view and
// does what its effects say (the hourglass while the index is built, the
// sound, the clearing timer, the news for a screen reader, adding a word, the
// end of the game).
#include <QTimer>

#include "platform/Cp1252.h"
#include "platform/Sound.h"
#include "ui/Announcer.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "ui/NewsTexts.h"
#include "ui/dialogs/Flows.h"

namespace kavrel::ui {

void MainWindow::pickAt(int k) {
    perform(session_->take(k));
}

void MainWindow::dropAt(Cell cell) {
    perform(session_->drop(cell));
}

void MainWindow::clearFoundWords() {
    perform(session_->clearingTick());
}

void MainWindow::perform(Reply reply) {
    if (reply.effects.waitForIndex) reply = awaitIndex();
    const Effects& effects = reply.effects;
    if (effects.vocabularyFailed) {
        vocabularyFailed();
        if (services_.endProgram) services_.endProgram(kVocabularyFailedStatus);
        return;
    }
    showGame(reply.view);
    if (effects.chime) services_.sound->play(QStringLiteral("welldone.wav"));
    if (effects.clearingTimer == TimerOrder::Start) clearTimer_->start();
    if (effects.clearingTimer == TimerOrder::Stop) clearTimer_->stop();
    announce(effects.news);
    if (effects.askForNewWord) askForNewWord();
    if (effects.endOfGame) endGame(*effects.endOfGame);
}

Reply MainWindow::awaitIndex() {
    setCursor(Qt::WaitCursor);
    Reply reply = session_->awaitIndex();
    if (shown_) showPointer(shown_->hand);
    return reply;
}

// One input's news is one announcement: Orca reads a notification's name
// when it comes to the event, after the input's last piece was set, so
// pieces told one by one would all be heard as the last.
void MainWindow::announce(const std::vector<News>& news) {
    if (!news.empty()) announcer_->announce(newsText(language_, news));
}

void MainWindow::askForNewWord() {
    dialogs::addWord(
        this, language_, [this](std::string_view word) { return session_->knows(word); },
        *services_.boxes);
}

// The end of a game after the letter buttons were closed: the game-over
// dialog, or the name entry and the new Top 10.
void MainWindow::endGame(const GameResult& result) {
    dialogs::runEndOfGame(this, language_, result, *services_.boxes, services_.showModal);
}

}  // namespace kavrel::ui
