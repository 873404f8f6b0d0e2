#pragma once
// The keyboard's cursor on the board: moves from cell to cell along the
// lattice and never rests where there is no cell. It is drawn from the first
// key of keyboard play on and never before, so a game played with the mouse
// alone looks as it always did; its cell also shows the sign in hand, as the
// mouse pointer does.

#include <functional>
#include <optional>

#include "game/Board.h"

namespace kavrel::ui {

class BoardCell;

// G7, the centre, where the cursor first appears.
inline constexpr Cell kCursorStart{7, 7};

// From `from`, the next cell in direction (dr, dc) (each -1, 0 or 1, one of
// them 0); `from` itself at the edge of the board.
Cell nextCell(Cell from, int dr, int dc);

class BoardCursor {
  public:
    // cellAt: the cell widget of a position that carries a cell.
    explicit BoardCursor(std::function<BoardCell*(Cell)> cellAt);

    // Where the cursor is; nothing before keyboard play began.
    std::optional<Cell> at() const { return at_; }

    // Keyboard play begins: the cursor appears at kCursorStart, and with
    // `focus` a screen reader is told that its cell has the focus. Once
    // shown, it stays where it is.
    void show(bool focus);
    // Moves one cell of the lattice in direction (dr, dc); a cursor not yet
    // shown appears at kCursorStart instead. Either way a screen reader is
    // told that the cursor's cell has the focus.
    void move(int dr, int dc);
    // The sign in hand, shown in the cursor's cell: picture 1..30, 0 none.
    void showHand(int picture);

  private:
    void place(Cell to);
    void tellFocus() const;

    std::function<BoardCell*(Cell)> cellAt_;
    std::optional<Cell> at_;
    int hand_ = 0;
};

}  // namespace kavrel::ui
