#pragma once
// What the player sees of a game, worked out from its state alone: a front
// end shows exactly this, and tests check it without one.

#include <array>
#include <string>
#include <vector>

#include "game/Board.h"
#include "game/Rules.h"

namespace kavrel {

enum class TileKind { Empty, Placed, Marked };

struct Tile {
    TileKind kind = TileKind::Empty;
    char sign = ' ';  // the letter of a Placed or Marked tile
    friend bool operator==(const Tile&, const Tile&) = default;
};

struct GameView {
    // [(row - 1) * 13 + column - 1]; Empty where the position has no cell.
    std::array<Tile, kBoardSize * kBoardSize> tiles{};
    std::array<char, kButtonCount> rack{};     // the sign of each letter button
    std::array<bool, kButtonCount> visible{};  // by the level
    bool lettersOpen = true;                   // the letter buttons can be clicked
    long wordsFound = 0;
    long score = 0;
    // The word(s) of the last find, the row word before the column word;
    // none before the first find of a game.
    std::vector<std::string> lastWords;
    bool settingsOpen = true;  // level and word length can still be changed
    int level = 3;             // 1: three buttons, 2: six, 3: nine
    int minWordLength = 3;     // 3 or 4: the shortest word that counts
    char hand = '\0';          // the sign the pointer shows, '\0' for the arrow

    const Tile& tile(Cell cell) const { return tiles[tileNumber(cell)]; }
    static constexpr std::size_t tileNumber(Cell cell) {
        return std::size_t((cell.row - 1) * kBoardSize + cell.column - 1);
    }
    friend bool operator==(const GameView&, const GameView&) = default;
};

}  // namespace kavrel
