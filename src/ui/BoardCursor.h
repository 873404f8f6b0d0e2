#pragma once
// The keyboard's cursor on the board: moves from cell to cell along the
// lattice and never rests where there is no cell.

namespace kavrel::ui {

struct CellPosition {
    int r = 7;  // G7, the centre, where the cursor first appears
    int c = 7;
    friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// From `from`, the next cell in direction (dr, dc) (each -1, 0 or 1, one of
// them 0); `from` itself at the edge of the board.
CellPosition nextCell(CellPosition from, int dr, int dc);

}  // namespace kavrel::ui
