// Form1 as the game logic sees it: the window operations of WindowOps.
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
#include "ui/Form1.h"
#include "ui/Pictures.h"

namespace kavrel::ui {

void Form1::showTile(int r, int c, TileKind kind, int picture) {
    // Positions outside 1..kBoardSize are ignored. Inside the range, cell() may still return null
    // where the board has no cell. Both checks must come before updateCellName, which dereferences
    // the cell unchecked.
    if (r < 1 || r > kBoardSize || c < 1 || c > kBoardSize) return;
    BoardCell* target = cell(r, c);
    if (target == nullptr) return;  // no cell here: nothing to show
    target->setPicture(tilePicture(kind, picture));
    updateCellName(r, c, kind, picture);
}

void Form1::updateCellName(int r, int c, TileKind kind, int picture) {
    // The caller must make sure a cell exists at (r, c). The name is built in the running
    // language.
    cell(r, c)->setAccessibleName(cellName(sprache(), r, c, kind, picture));
}

std::string Form1::buttonCaption(int k) const {
    // Returns the caption re-encoded as Windows-1252 bytes, or an empty string when encodeCp1252
    // gives nothing.
    return encodeCp1252(Command(k)->text()).value_or(std::string());
}

void Form1::setButtonCaption(int k, std::string_view sign) {
    // Decodes the bytes for display, then rebuilds the accessible name so it reads the new
    // caption.
    Command(k)->setText(decodeCp1252(sign));
    updateButtonName(k);
}

void Form1::updateButtonName(int k) {
    Command(k)->setAccessibleName(letterButtonName(sprache(), k, Command(k)->text()));
}

void Form1::setButtonEnabled(int k, bool enabled) {
    Command(k)->setEnabled(enabled);
}

void Form1::setButtonVisible(int k, bool visible) {
    Command(k)->setVisible(visible);
}

void Form1::setText(TextBox box, std::string_view text) {
    // texts_ keeps the bytes exactly as given, so text() returns them unchanged instead of
    // re-encoding what the box shows.
    texts_[std::size_t(box)] = std::string(text);
    const QString shown = decodeCp1252(text);
    switch (box) {
        case TextBox::Text1:
            text1_->setText(shown);
            text1_->setAccessibleName(labelledValue(label1_->text(), shown));
            break;
        case TextBox::Text2:
            text2_->setText(shown);
            text2_->setAccessibleName(labelledValue(label2_->text(), shown));
            break;
        case TextBox::Text3: {
            // The game joins a row word and a column word with CR LF.
            QString lines = shown;
            // Example: "HAUS\r\nHOF" shows as two lines in the box and is read as "HAUS, HOF"
            // after the label text.
            lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            text3_->setPlainText(lines);
            text3_->setAccessibleName(labelledValue(
                label3_->text(), QString(lines).replace(u'\n', QStringLiteral(", "))));
            break;
        }
    }
}

std::string Form1::text(TextBox box) const {
    return texts_[std::size_t(box)];
}

void Form1::setPointer(PointerKind kind) {
    // The kind is stored even for Sign while pointerPicture_ is still 0. In that case the cursor
    // stays as it was until setPointerPicture supplies a picture.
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

void Form1::setPointerPicture(int picture) {
    pointerPicture_ = picture;
    // The picture is always remembered, but it changes the cursor only while the pointer kind is
    // Sign.
    if (pointerKind_ == PointerKind::Sign) setCursor(signCursor(picture, devicePixelRatio()));
}

void Form1::setSettingsEnabled(bool enabled) {
    option1_->setEnabled(enabled);
    option2_->setEnabled(enabled);
    // Disables the whole Level menu through its menu action, together with the two option buttons.
    menu_.HM_Level->menuAction()->setEnabled(enabled);
}

void Form1::setLevelChecked(int level) {
    // Levels 1, 2 and 3 leave exactly one item checked. Any other value unchecks all three.
    menu_.UM_Level1->setChecked(level == 1);
    menu_.UM_Level2->setChecked(level == 2);
    menu_.UM_Level3->setChecked(level == 3);
}

void Form1::startTimer() {
    timer1_->start();
}

void Form1::stopTimer() {
    timer1_->stop();
}

void Form1::playSound() {
    services_.sound->play(QStringLiteral("welldone.wav"));
}

}  // namespace kavrel::ui
