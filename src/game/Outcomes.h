#pragma once
// What each command of a game did, so the window can show and announce it
// without comparing the game before and after. Text is Windows-1252 bytes.

#include <optional>
#include <string>
#include <vector>

#include "game/Board.h"

namespace kavrel {

enum class Along { Row, Column };

// A word of the vocabulary found on the board by a drop.
struct FoundWord {
    std::string word;
    Cell start;  // its first letter
    Along along;
    long points = 0;  // length squared times the level factor

    // The cells of its letters, first to last.
    std::vector<Cell> cells() const;
};

// A click of a letter button. Refused: the button is outside 1..9, hidden,
// or the letter buttons are closed (a word waits, the game is over).
struct PickOutcome {
    bool taken = false;
    char sign = '\0';  // the sign now in hand
};

struct GameResult {
    long score = 0;
    long wordsFound = 0;
};

// A click of a cell. Refused (nothing changed): no cell there, an empty
// hand, a letter on an occupied cell, or the joker on an empty one.
struct DropOutcome {
    enum class Kind { Refused, Placed, Erased };
    Kind kind = Kind::Refused;
    Cell cell;
    char sign = '\0';        // the sign dropped, the joker for Erased
    int refilledButton = 0;  // 1..9: the button the sign came from, with a new sign
    // The row word first, then the column word; both may be the same word.
    std::vector<FoundWord> found;
    int lettersBack = 0;              // for the words and the milestones
    std::vector<long> milestones;     // the score marks first passed by this drop
    std::optional<GameResult> ended;  // set when this drop spent the letter budget

    bool refused() const { return kind == Kind::Refused; }
    long points() const;
};

// The tick after a find: the cells emptied of the found words.
struct ClearOutcome {
    std::vector<Cell> cleared;
    bool lettersOpen = false;  // the letter buttons open again (not after the game's end)
};

}  // namespace kavrel
