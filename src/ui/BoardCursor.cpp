#include "ui/BoardCursor.h"

#include <QAccessible>

#include "ui/BoardCell.h"

namespace kavrel::ui {

Cell nextCell(Cell from, int dr, int dc) {
    // Across a sparse line the next cell can be up to three steps away.
    for (Cell at{from.row + dr, from.column + dc}; Board::contains(at);
         at = {at.row + dr, at.column + dc}) {
        if (Board::hasCell(at)) return at;
    }
    return from;
}

BoardCursor::BoardCursor(std::function<BoardCell*(Cell)> cellAt) : cellAt_(std::move(cellAt)) {}

void BoardCursor::show(bool focus) {
    if (at_) return;
    place(kCursorStart);
    if (focus) tellFocus();
}

void BoardCursor::move(int dr, int dc) {
    place(at_ ? nextCell(*at_, dr, dc) : kCursorStart);
    tellFocus();
}

void BoardCursor::tellFocus() const {
    // The screen reader follows the board cursor like a focus.
    QAccessibleEvent moved(cellAt_(*at_), QAccessible::Focus);
    QAccessible::updateAccessibility(&moved);
}

void BoardCursor::showHand(int picture) {
    hand_ = picture;
    if (at_) cellAt_(*at_)->setCursorFrame(true, hand_);
}

void BoardCursor::place(Cell to) {
    if (at_) cellAt_(*at_)->setCursorFrame(false);
    at_ = to;
    cellAt_(to)->setCursorFrame(true, hand_);
}

}  // namespace kavrel::ui
