// Playing the main window without a mouse.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "platform/Cp1252.h"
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
    // The board has the keys unless a control has the focus: a radio group
    // answers to the arrows, a button to Space and Enter, as everywhere else.
    const bool onBoard =
        widget == this || widget == centralWidget() || qobject_cast<BoardCell*>(widget) != nullptr;
    return handleKey(*static_cast<QKeyEvent*>(event), onBoard);
}

bool MainWindow::handleKey(const QKeyEvent& key, bool onBoard) {
    // Alt with a letter stays the menus' access key, Ctrl the shortcuts'.
    const Qt::KeyboardModifiers others =
        key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::NoModifier) return false;
    const auto boardKey = [&](int dr, int dc) {
        if (onBoard) boardCursor_.move(dr, dc);
        return onBoard;
    };
    switch (key.key()) {
        case Qt::Key_F3:  // how many letters are left, for who cannot count them
            onLettersLeft();
            return true;
        case Qt::Key_Left:
            return boardKey(0, -1);
        case Qt::Key_Right:
            return boardKey(0, 1);
        case Qt::Key_Up:
            return boardKey(-1, 0);
        case Qt::Key_Down:
            return boardKey(1, 0);
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!onBoard) return false;
            // The first key of keyboard play shows where a drop would land.
            if (!boardCursor_.at()) {
                boardCursor_.show(true);
            } else {
                dropAt(*boardCursor_.at());
            }
            return true;
        default:
            break;
    }
    if (key.key() >= Qt::Key_1 && key.key() <= Qt::Key_9) {
        boardCursor_.show(onBoard);
        pressLetterButton(key.key() - Qt::Key_0);
        return true;
    }
    QString sign = key.text().toUpper();
    if (sign == QLatin1String("+")) sign = QStringLiteral("*");
    const bool letter = sign.size() == 1 && ((sign[0] >= u'A' && sign[0] <= u'Z') ||
                                             QStringLiteral("ÄÖÜ*").contains(sign[0]));
    if (!letter) return false;
    boardCursor_.show(onBoard);
    pressButtonWith(sign);
    return true;
}

void MainWindow::pressLetterButton(int k) {
    perform(session_->take(k));
}

void MainWindow::pressButtonWith(const QString& sign) {
    // Only the rack's signs pass handleKey's test, and each is one byte.
    if (const std::optional<std::string> byte = encodeCp1252(sign)) {
        perform(session_->takeSign(byte->front()));
    }
}

}  // namespace kavrel::ui
