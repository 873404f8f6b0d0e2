#pragma once
// A German game set up at a position of the test's choosing, with a scripted
// letter draw, and helpers that read the screen the way a player does.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ScriptedRandom.h"
#include "WordLists.h"
#include "game/Game.h"
#include "game/Lexicon.h"
#include "game/Signs.h"

namespace kavrel::test {

// Letters on the board: from (r, c) to the right or down.
struct Placement {
    int r;
    int c;
    std::string letters;
    Along along;
};

inline Board boardWith(const std::vector<Placement>& placements) {
    Board board;
    for (const Placement& p : placements) {
        for (int k = 0; k < static_cast<int>(p.letters.size()); ++k) {
            const Cell cell = p.along == Along::Row ? Cell{p.r, p.c + k} : Cell{p.r + k, p.c};
            board.set(cell, p.letters[std::size_t(k)]);
        }
    }
    return board;
}

// The rack of buttons 1, 2, ... with `signs`; "E" on the buttons after them.
inline std::array<char, kButtonCount> rackOf(std::string_view signs) {
    std::array<char, kButtonCount> rack;
    rack.fill('E');
    for (std::size_t k = 0; k < signs.size() && k < rack.size(); ++k) rack[k] = signs[k];
    return rack;
}

class GameFixture : public ::testing::Test {
  protected:
    // A German game on `words` from `position`; every draw gives "E" until
    // the test scripts others.
    Game& start(const std::vector<std::string>& words, const Position& position = {}) {
        lexicon.emplace(vocabularyOf(words));
        game.emplace(Language::German, random, position);
        return *game;
    }
    // The same, with the board and the rack of a position given directly.
    Game& start(const std::vector<std::string>& words, const std::vector<Placement>& board,
                std::string_view rack) {
        Position position;
        position.board = boardWith(board);
        position.rack = rackOf(rack);
        return start(words, position);
    }

    // Picks letter button k and drops its sign on (r, c).
    DropOutcome play(int k, int r, int c) {
        game->pick(k);
        return game->drop({r, c}, lexicon->index());
    }

    std::string row(int r) const { return game->board().rowString(r); }

    // Row r as the player sees it: '.' an empty tile, the letter of a placed
    // tile, '#' a marked tile, ' ' a position without a cell.
    std::string tileRow(int r) const {
        const GameView screen = game->view();
        std::string line;
        for (int c = 1; c <= kBoardSize; ++c) {
            const Tile& tile = screen.tile({r, c});
            if (!Board::hasCell(r, c)) {
                line += ' ';
            } else if (tile.kind == TileKind::Empty) {
                line += '.';
            } else {
                line += tile.kind == TileKind::Marked ? '#' : tile.sign;
            }
        }
        return line;
    }
    // "1"/"0" per button 1..9.
    std::string visibleMask() const {
        std::string mask;
        for (bool shown : game->view().visible) mask += shown ? '1' : '0';
        return mask;
    }

    ScriptedRandom random;
    std::optional<Lexicon> lexicon;
    std::optional<Game> game;
};

}  // namespace kavrel::test
