#pragma once
// The board model: thirteen rows A to M of thirteen cell strings.
// A cell exists where the row or the column is one of 1, 4, 7, 10, 13; the
// other positions hold a blank for ever.

#include <array>
#include <string>

namespace kavrel {

inline constexpr int kBoardSize = 13;
inline constexpr int kCellCount = 105;

// A position on the board: 1 <= row, column <= 13 (rows A..M).
struct Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

class Board {
  public:
    Board() { clear(); }

    // 1 <= r, c <= 13
    static constexpr bool hasCell(int r, int c) { return isFullLine(r) || isFullLine(c); }
    static constexpr bool hasCell(Cell cell) { return hasCell(cell.row, cell.column); }
    // True for any position of the 13 x 13 square, with or without a cell.
    static constexpr bool contains(Cell cell) {
        return cell.row >= 1 && cell.row <= kBoardSize && cell.column >= 1 &&
               cell.column <= kBoardSize;
    }
    static constexpr bool isFullLine(int i) {
        return i == 1 || i == 4 || i == 7 || i == 10 || i == 13;
    }

    // 1 <= r, c <= 13. The cell string is one character: a blank or a letter.
    char at(int r, int c) const { return rows_[r - 1][c - 1]; }
    void set(int r, int c, char sign) { rows_[r - 1][c - 1] = sign; }
    char at(Cell cell) const { return at(cell.row, cell.column); }
    void set(Cell cell, char sign) { set(cell.row, cell.column, sign); }

    // Every one of the 169 elements becomes a blank.
    void clear();

    // The 13 characters of row r, columns 1..13.
    std::string rowString(int r) const;
    // The 13 characters of column c, rows 1..13 (A..M).
    std::string columnString(int c) const;

    // Row letter "A".."M" of row r (1..13).
    static constexpr char rowName(int r) { return static_cast<char>('A' + r - 1); }

  private:
    // rows_[0] is row A, rows_[12] row M.
    std::array<std::array<char, kBoardSize>, kBoardSize> rows_{};
};

}  // namespace kavrel
