// The main window drawing the game's screen: only what changed since the
// screen it last showed, so a drop repaints a few cells, not the board.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "game/Signs.h"
#include "platform/Cp1252.h"
#include "ui/BoardCell.h"
#include "ui/MainWindow.h"
#include "ui/MainWindowTexts.h"
#include "ui/art/CrispPaint.h"
#include "ui/art/PictureStore.h"

namespace kavrel::ui {

void MainWindow::showGame(const GameView& now) {
    const bool all = !shown_;
    for (int r = 1; r <= kBoardSize; ++r) {
        for (int c = 1; c <= kBoardSize; ++c) {
            const Cell at{r, c};
            if (Board::hasCell(at) && (all || now.tile(at) != shown_->tile(at))) {
                showTile(at, now.tile(at));
            }
        }
    }
    for (int k = 1; k <= kButtonCount; ++k) showLetterButton(k, now);
    if (all || now.wordsFound != shown_->wordsFound || now.score != shown_->score) {
        showCounters(now);
    }
    if (all || now.lastWords != shown_->lastWords) showLastWords(now.lastWords);
    if (all || now.settingsOpen != shown_->settingsOpen || now.level != shown_->level ||
        now.minWordLength != shown_->minWordLength) {
        showSettings(now);
    }
    if (all || now.hand != shown_->hand) showPointer(now.hand);
    shown_ = now;
}

void MainWindow::showTile(Cell at, const Tile& tile) {
    const int picture = pictureNumber(std::string_view(&tile.sign, 1));
    BoardCell* target = cell(at.row, at.column);
    target->setPicture(pictures::tile(tile.kind, picture));
    target->setAccessibleName(cellName(language_, at.row, at.column, tile.kind, picture));
}

void MainWindow::showLetterButton(int k, const GameView& now) {
    QPushButton* button = letterButton(k);
    const std::size_t i = std::size_t(k - 1);
    if (!shown_ || now.rack[i] != shown_->rack[i]) {
        button->setText(decodeCp1252(std::string_view(&now.rack[i], 1)));
        button->setAccessibleName(letterButtonName(language_, k, button->text()));
    }
    if (!shown_ || now.visible[i] != shown_->visible[i]) button->setVisible(now.visible[i]);
    if (!shown_ || now.lettersOpen != shown_->lettersOpen) {
        // A disabled button hands the focus on along the tab chain, past the
        // other letter buttons to the words counter, which shows its number
        // selected. The client area draws no focus at all, and the keys of
        // keyboard play reach this window wherever its focus is.
        if (!now.lettersOpen && focusWidget() == button) {
            centralWidget()->setFocus(Qt::OtherFocusReason);
        }
        button->setEnabled(now.lettersOpen);
    }
}

void MainWindow::showCounters(const GameView& now) {
    const QString words = QString::number(now.wordsFound);
    const QString score = QString::number(now.score);
    wordsCounter_->setText(words);
    wordsCounter_->setAccessibleName(labelledValue(wordsLabel_->text(), words));
    scoreCounter_->setText(score);
    scoreCounter_->setAccessibleName(labelledValue(scoreLabel_->text(), score));
}

void MainWindow::showLastWords(const std::vector<std::string>& words) {
    // A row word and a column word stand on two lines.
    QStringList lines;
    for (const std::string& word : words) lines << decodeCp1252(word);
    lastWordsBox_->setPlainText(lines.join(u'\n'));
    lastWordsBox_->setAccessibleName(
        labelledValue(lastWordsLabel_->text(), lines.join(QStringLiteral(", "))));
}

void MainWindow::showSettings(const GameView& now) {
    minLength3Option_->setEnabled(now.settingsOpen);
    minLength4Option_->setEnabled(now.settingsOpen);
    minLength3Option_->setChecked(now.minWordLength == 3);
    minLength4Option_->setChecked(now.minWordLength == 4);
    menu_.levelMenu->menuAction()->setEnabled(now.settingsOpen);
    menu_.level1Action->setChecked(now.level == 1);
    menu_.level2Action->setChecked(now.level == 2);
    menu_.level3Action->setChecked(now.level == 3);
}

void MainWindow::showPointer(char hand) {
    // The pointer becomes the sign in hand.
    const int picture = pictureNumber(std::string_view(&hand, 1));
    boardCursor_.showHand(picture);  // without the mouse, the cursor's cell shows it
    if (picture == 0) {
        setCursor(Qt::ArrowCursor);
    } else {
        setCursor(pictures::cursor(picture, art::wholeScale(devicePixelRatio())));
    }
}

}  // namespace kavrel::ui
