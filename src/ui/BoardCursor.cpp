#include "ui/BoardCursor.h"

namespace kavrel::ui {

Cell nextCell(Cell from, int dr, int dc) {
    // Across a sparse line the next cell can be up to three steps away.
    for (Cell at{from.row + dr, from.column + dc}; Board::contains(at);
         at = {at.row + dr, at.column + dc}) {
        if (Board::hasCell(at)) return at;
    }
    return from;
}

}  // namespace kavrel::ui
