#pragma once
// The keyboard's cursor on the board: moves from cell to cell along the
// lattice and never rests where there is no cell.

#include "game/Board.h"

namespace kavrel::ui {

// G7, the centre, where the cursor first appears.
inline constexpr Cell kCursorStart{7, 7};

// From `from`, the next cell in direction (dr, dc) (each -1, 0 or 1, one of
// them 0); `from` itself at the edge of the board.
Cell nextCell(Cell from, int dr, int dc);

}  // namespace kavrel::ui
