// The player's moves on the main window, from the click to the screen: the
// game makes the move, the window draws the game's screen and acts on what
// the move did (the sound, the clearing timer, the news for a screen
// reader, the end of the game).
#include <QApplication>
#include <QTimer>

#include "platform/Cp1252.h"
#include "platform/Sound.h"
#include "ui/Announcer.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "ui/dialogs/Flows.h"

namespace kavrel::ui {

void MainWindow::pickAt(int k) {
    if (game_->pick(k).taken) showGame();
}

void MainWindow::dropAt(Cell cell) {
    // The index is normally ready: it is built from the first paint on.
    if (!prepareSearch()) return;
    const DropOutcome drop = game_->drop(cell, *lexicon_);
    if (drop.refused()) return;
    showGame();
    if (!drop.found.empty()) {
        services_.sound->play(QStringLiteral("welldone.wav"));
        clearTimer_->start();
        announceFinds(drop);
    }
    if (drop.ended) endGame(*drop.ended);
}

void MainWindow::clearFoundWords() {
    clearTimer_->stop();
    game_->clearFoundWords();
    showGame();
}

void MainWindow::announceFinds(const DropOutcome& drop) {
    QStringList words;
    for (const FoundWord& found : drop.found) words << decodeCp1252(found.word);
    announcer_->announce(foundNews(language_, words, drop.points()));
}

// The end of a game after the letter buttons were closed: the game-over
// dialog, or the name entry and the new Top 10.
void MainWindow::endGame(const GameResult& result) {
    announcer_->announce(gameOverNews(language_, result.wordsFound, result.score));
    dialogs::runEndOfGame(this, language_, result, *services_.boxes, services_.showModal);
}

}  // namespace kavrel::ui
