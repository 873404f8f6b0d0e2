// MainWindow as the game logic sees it: the window operations of WindowOps.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

#include "platform/Cp1252.h"
#include "platform/Sound.h"
#include "ui/AccessibleNames.h"
#include "ui/BoardCell.h"
#include "ui/MainWindow.h"
#include "ui/Pictures.h"

namespace kavrel::ui {

void MainWindow::showTile(int r, int c, TileKind kind, int picture) {
    if (r < 1 || r > kBoardSize || c < 1 || c > kBoardSize) return;
    BoardCell* target = cell(r, c);
    if (target == nullptr) return;  // no cell here: nothing to show
    target->setPicture(tilePicture(kind, picture));
    updateCellName(r, c, kind, picture);
}

void MainWindow::updateCellName(int r, int c, TileKind kind, int picture) {
    cell(r, c)->setAccessibleName(cellName(language(), r, c, kind, picture));
}

std::string MainWindow::buttonCaption(int k) const {
    return encodeCp1252(letterButton(k)->text()).value_or(std::string());
}

void MainWindow::setButtonCaption(int k, std::string_view sign) {
    letterButton(k)->setText(decodeCp1252(sign));
    updateButtonName(k);
}

void MainWindow::updateButtonName(int k) {
    letterButton(k)->setAccessibleName(letterButtonName(language(), k, letterButton(k)->text()));
}

void MainWindow::setButtonEnabled(int k, bool enabled) {
    QPushButton* button = letterButton(k);
    // A disabled button hands the focus on along the tab chain, past the other
    // letter buttons to the words counter, which shows its number selected.
    // The client area draws no focus at all, and the keys of keyboard play
    // reach this window wherever its focus is.
    if (!enabled && focusWidget() == button) centralWidget()->setFocus(Qt::OtherFocusReason);
    button->setEnabled(enabled);
}

void MainWindow::setButtonVisible(int k, bool visible) {
    letterButton(k)->setVisible(visible);
}

void MainWindow::setText(TextBox box, std::string_view text) {
    texts_[std::size_t(box)] = std::string(text);
    const QString shown = decodeCp1252(text);
    switch (box) {
        case TextBox::WordsCounter:
            wordsCounter_->setText(shown);
            wordsCounter_->setAccessibleName(labelledValue(wordsLabel_->text(), shown));
            break;
        case TextBox::ScoreCounter:
            scoreCounter_->setText(shown);
            scoreCounter_->setAccessibleName(labelledValue(scoreLabel_->text(), shown));
            break;
        case TextBox::LastWords: {
            // The game joins a row word and a column word with CR LF.
            QString lines = shown;
            lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            lastWordsBox_->setPlainText(lines);
            lastWordsBox_->setAccessibleName(labelledValue(
                lastWordsLabel_->text(), QString(lines).replace(u'\n', QStringLiteral(", "))));
            break;
        }
    }
}

std::string MainWindow::text(TextBox box) const {
    return texts_[std::size_t(box)];
}

void MainWindow::setPointer(PointerKind kind) {
    pointerKind_ = kind;
    switch (kind) {
        case PointerKind::Arrow:
            setCursor(Qt::ArrowCursor);
            break;
        case PointerKind::Hourglass:
            setCursor(Qt::WaitCursor);
            break;
        case PointerKind::Sign:
            if (pointerPicture_ != 0) setCursor(signCursor(pointerPicture_, devicePixelRatio()));
            break;
    }
}

void MainWindow::setPointerPicture(int picture) {
    pointerPicture_ = picture;
    if (pointerKind_ == PointerKind::Sign) setCursor(signCursor(picture, devicePixelRatio()));
}

void MainWindow::setSettingsEnabled(bool enabled) {
    minLength3Option_->setEnabled(enabled);
    minLength4Option_->setEnabled(enabled);
    menu_.levelMenu->menuAction()->setEnabled(enabled);
}

void MainWindow::setLevelChecked(int level) {
    menu_.level1Action->setChecked(level == 1);
    menu_.level2Action->setChecked(level == 2);
    menu_.level3Action->setChecked(level == 3);
}

void MainWindow::startTimer() {
    clearTimer_->start();
}

void MainWindow::stopTimer() {
    clearTimer_->stop();
}

void MainWindow::playSound() {
    services_.sound->play(QStringLiteral("welldone.wav"));
}

}  // namespace kavrel::ui
