#include "ui/BoardCursor.h"

#include "game/Board.h"

namespace kavrel::ui {

CellPosition nextCell(CellPosition from, int dr, int dc) {
    // Across a sparse line the next cell can be up to three steps away.
    for (CellPosition at{from.r + dr, from.c + dc};
         at.r >= 1 && at.r <= kBoardSize && at.c >= 1 && at.c <= kBoardSize;
         at = {at.r + dr, at.c + dc}) {
        if (Board::hasCell(at.r, at.c)) return at;
    }
    return from;
}

}  // namespace kavrel::ui
