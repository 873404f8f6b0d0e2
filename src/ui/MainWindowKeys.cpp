// Playing the main window without a mouse.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include "ui/BoardCell.h"
#include "ui/MainWindow.h"

namespace kavrel::ui {

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys in dialogs, menus and the menu bar's own navigation are theirs.
    if (widget == nullptr || widget->window() != this || qobject_cast<QMenuBar*>(widget)) {
        return false;
    }
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    return handleKey(*static_cast<QKeyEvent*>(event));
}

bool MainWindow::handleKey(const QKeyEvent& key) {
    // Alt with a letter stays the menus' access key, Ctrl the shortcuts'.
    const Qt::KeyboardModifiers others =
        key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier) return false;
    switch (key.key()) {
        case Qt::Key_Left:
            moveBoardCursor(0, -1);
            return true;
        case Qt::Key_Right:
            moveBoardCursor(0, 1);
            return true;
        case Qt::Key_Up:
            moveBoardCursor(-1, 0);
            return true;
        case Qt::Key_Down:
            moveBoardCursor(1, 0);
            return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Until the board cursor is in use, these keys press what has the focus.
            if (!boardCursor_) return false;
            dropAt(*boardCursor_);
            return true;
        default:
            break;
    }
    if (key.key() >= Qt::Key_1 && key.key() <= Qt::Key_9) {
        pressLetterButton(key.key() - Qt::Key_0);
        return true;
    }
    QString sign = key.text().toUpper();
    if (sign == QLatin1String("+")) sign = QStringLiteral("*");
    const bool letter = sign.size() == 1 && ((sign[0] >= u'A' && sign[0] <= u'Z') ||
                                             QStringLiteral("ÄÖÜ*").contains(sign[0]));
    if (!letter) return false;
    pressButtonWith(sign);
    return true;
}

void MainWindow::pressLetterButton(int k) {
    QPushButton* button = letterButton(k);
    if (button->isVisible() && button->isEnabled()) button->click();
}

void MainWindow::pressButtonWith(const QString& sign) {
    for (int k = 1; k <= kButtonCount; ++k) {
        QPushButton* button = letterButton(k);
        if (button->isVisible() && button->isEnabled() && button->text() == sign) {
            button->click();
            return;
        }
    }
}

void MainWindow::moveBoardCursor(int dr, int dc) {
    if (boardCursor_) {
        cell(boardCursor_->row, boardCursor_->column)->setCursorFrame(false);
        boardCursor_ = nextCell(*boardCursor_, dr, dc);
    } else {
        boardCursor_ = kCursorStart;
    }
    BoardCell* target = cell(boardCursor_->row, boardCursor_->column);
    target->setCursorFrame(true);
    // The screen reader follows the board cursor like a focus.
    QAccessibleEvent moved(target, QAccessible::Focus);
    QAccessible::updateAccessibility(&moved);
}

}  // namespace kavrel::ui
