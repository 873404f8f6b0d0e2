#pragma once
// What a session tells a player who does not see the screen: one piece of
// news per change that matters, in the order it happened. A front end puts
// them into words in the player's language.

#include <string>
#include <variant>
#include <vector>

#include "game/Board.h"
#include "game/Outcomes.h"

namespace kavrel::news {

// A sign went into the hand from letter button `button`.
struct LetterTaken {
    char sign = '\0';
    int button = 0;
};

// A request for a letter took nothing.
struct NothingTaken {
    enum class Why { RackClosed, NotOnRack };
    Why why = Why::NotOnRack;
    char sign = '\0';  // the sign asked for; '\0' when a button was asked for
};

struct LetterPlaced {
    Cell cell;
    char sign = '\0';
};

struct DropRefused {
    enum class Why { NothingInHand, CellTaken, CellEmpty };  // CellEmpty: the joker
    Why why = Why::NothingInHand;
    Cell cell;
};

// The joker erased the letter of `cell`.
struct LetterErased {
    Cell cell;
};

struct WordsFound {
    std::vector<std::string> words;  // the row word first
    long points = 0;
};

// The found words were cleared; `rack` holds the letters offered now, or
// nothing when the buttons stay closed (the game is over).
struct ClearingEnded {
    std::vector<char> rack;
    int words = 1;  // how many words were cleared: one, or the row's and the column's
};

struct GameStarted {
    std::vector<char> rack;  // the letters offered
};

struct LevelChanged {
    int level = 3;
};

struct WordLengthChanged {
    int minWordLength = 3;
};

// How many more letters can be taken; the last of them ends the game.
struct LettersLeft {
    int count = 0;
};

struct GameOver {
    GameResult result;
};

}  // namespace kavrel::news

namespace kavrel {

using News =
    std::variant<news::LetterTaken, news::NothingTaken, news::LetterPlaced, news::DropRefused,
                 news::LetterErased, news::WordsFound, news::ClearingEnded, news::GameStarted,
                 news::LevelChanged, news::WordLengthChanged, news::LettersLeft, news::GameOver>;

}  // namespace kavrel
