#pragma once
// The one record of game state that the main window owns: every variable of a
// running game, under the names the rest of the program uses for them.

#include <string>

#include "game/Board.h"
#include "game/Language.h"
#include "game/Vocabulary.h"

namespace kavrel {

struct GameState {
    Language language = Language::German;  // fixed once start-up has settled it
    std::string playerName;                // the name for the Top 10
    long score = 0;                        // score of the running game
    long wordsFound = 0;                   // words found in the running game
    std::string hand;                      // the sign in hand, "" when none
    std::string markSign;                  // the letter markCell draws
    int minWordLength = 0;                 // 3 or 4 once started
    int levelFactor = 0;                   // 1 (nine buttons), 2 (six), 3 (three)
    std::string rowWord;                   // word found in the row by the last search
    std::string columnWord;                // word found in the column by the last search
    int dropColumn = 0;                    // column of the cell last dropped on
    int pickedButton = 0;                  // letter button last pressed, 1..9
    int dropRow = 0;                       // row of the cell last dropped on
    Board board;                           // rows A to M
    Vocabulary vocabulary;                 // in file order
    int markRow = 0;
    int markColumn = 0;
    int rowWordStart = 0;     // start column of the row word, 0 when none
    int columnWordStart = 0;  // start row of the column word, 0 when none
    int lettersUsed = 0;      // letters used; the game ends above 124
    bool milestone500Rewarded = false;
    bool milestone1000Rewarded = false;
    bool milestone1500Rewarded = false;

    // Set by endGame, cleared by a new game: a clearing still pending when
    // the game ended must not open the letter buttons again.
    bool gameOver = false;
};

inline constexpr int kLetterBudget = 124;  // the game ends when lettersUsed exceeds it
inline constexpr int kButtonCount = 9;
inline constexpr int kClearDelayMs = 2200;

}  // namespace kavrel
