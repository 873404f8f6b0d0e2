/*
 * Board storage: clear fills all 169 characters with the empty sign, and rows and columns come out
 * as 13-character strings for the word search.
 */
#include "game/Board.h"

#include "game/Signs.h"

namespace kavrel {

void Board::clear() {
    for (auto& row : rows_) row.fill(kEmptyCell);
}

std::string Board::rowString(int r) const {
    const auto& row = rows_[r - 1];
    return std::string(row.begin(), row.end());
}

std::string Board::columnString(int c) const {
    std::string line(kBoardSize, kEmptyCell);
    for (int r = 1; r <= kBoardSize; ++r) line[r - 1] = at(r, c);
    return line;
}

}  // namespace kavrel
