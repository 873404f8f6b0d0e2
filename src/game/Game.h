#pragma once
// The rules of Kavrel and the state of one game. Each command returns what
// it did; the session (src/session) turns that into what a front end shows
// and does. The game calls nobody, so it runs and is tested alone.
//
// The state is split by what it is: the game itself (board, rack, counters,
// level and word length, milestones, over or not), the hand (the sign taken
// and the button it came from), and the clearing that waits for the timer.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/Board.h"
#include "game/GameView.h"
#include "game/Language.h"
#include "game/Outcomes.h"
#include "game/RandomSource.h"
#include "game/Rules.h"
#include "game/WordFinder.h"

namespace kavrel {

// A position to start from instead of an empty board, zero counters and a
// fresh deal: what a test sets up rather than playing up to it.
struct Position {
    Board board;
    std::optional<std::array<char, kButtonCount>> rack;  // nothing: dealt
    long score = 0;
    long wordsFound = 0;
    int lettersUsed = 0;
    std::array<bool, std::size(kMilestoneScores)> milestonesRewarded{};
};

// The sign taken from a letter button and not yet dropped.
struct Hand {
    char sign = '\0';  // '\0': empty
    int button = 0;    // 1..9, the button it came from
    bool empty() const { return sign == '\0'; }
};

class Game {
  public:
    // A game in `language` (fixed for the run) from `start`: nine letters are
    // dealt unless `start` has a rack, words count from three letters, all
    // nine buttons are offered.
    Game(Language language, RandomSource& random, const Position& start = {});

    // Empties the board, the counters and the hand, drops a pending clearing
    // and deals nine new letters. The level and the word length stay and can
    // be changed again. A sign in hand was counted in the old game: it is
    // not carried over.
    void newGame();

    // Level 1, 2 or 3: three, six or nine letter buttons, factor 3, 2 or 1.
    // Refused (false) outside 1..3 and once a letter of the game was taken.
    bool setLevel(int level);
    // 3 or 4; refused like setLevel.
    bool setMinWordLength(int length);

    // Takes the sign of letter button 1..9 into the hand and counts one
    // letter. A second pick replaces the sign and is counted again.
    PickOutcome pick(int button);
    // Drops the sign in hand on `cell`: a letter only onto an empty cell,
    // the joker only onto an occupied one, which it erases; a joker used
    // costs no letter. The button the sign came from gets a new one. After a
    // letter, row and column are searched with `words`, which must be ready
    // to answer at once: nothing here can fail halfway through a move. A find
    // is scored and waits, marked, for clearFoundWords. The game ends once
    // more than 124 letters are used.
    DropOutcome drop(Cell cell, const WordFinder& words);
    // The tick 2.2 seconds after a find: empties the cells of the found words
    // and opens the letter buttons, unless the game has ended meanwhile.
    ClearOutcome clearFoundWords();

    // What the player sees now.
    GameView view() const;

    Language language() const { return language_; }
    const Board& board() const { return board_; }
    const std::array<char, kButtonCount>& rack() const { return rack_; }
    const Hand& hand() const { return hand_; }
    long score() const { return score_; }
    long wordsFound() const { return wordsFound_; }
    int lettersUsed() const { return lettersUsed_; }
    // How many more letters can be taken; the last of them ends the game.
    int lettersLeft() const { return std::max(0, kLetterBudget + 1 - lettersUsed_); }
    int level() const { return level_; }
    int levelFactor() const { return 4 - level_; }
    int minWordLength() const { return minWordLength_; }
    const std::array<bool, std::size(kMilestoneScores)>& milestonesRewarded() const {
        return milestonesRewarded_;
    }
    bool isOver() const { return over_; }
    // The words found by the last drop, marked until the tick clears them.
    const std::vector<FoundWord>& pendingClearing() const { return pending_; }
    bool lettersOpen() const { return !over_ && pending_.empty(); }
    // True for the buttons the level offers: level 1 the middle column of
    // the three by three rack, level 2 the left and middle ones, level 3 all.
    static bool buttonOffered(int button, int level);

  private:
    void dealRack();
    void refill(int button);
    std::optional<FoundWord> findWord(const std::string& line, Cell lineStart, Along along,
                                      const WordFinder& words) const;
    void searchAround(Cell cell, const WordFinder& words, DropOutcome& outcome);
    void scoreWord(const FoundWord& word, DropOutcome& outcome);
    void rewardMilestones(DropOutcome& outcome);

    Language language_;
    RandomSource& random_;

    // The game.
    Board board_;
    std::array<char, kButtonCount> rack_{};
    long score_ = 0;
    long wordsFound_ = 0;
    int lettersUsed_ = 0;
    int level_ = 3;
    int minWordLength_ = 3;
    std::array<bool, std::size(kMilestoneScores)> milestonesRewarded_{};
    bool letterTaken_ = false;  // a letter of this game was taken: the settings are fixed
    bool over_ = false;
    std::vector<std::string> lastWords_;  // the last find, row word first

    Hand hand_;
    std::vector<FoundWord> pending_;
};

}  // namespace kavrel
