#pragma once
// What the event storm expects of the game, kept apart from the game: the
// board, the hand, the counters and the pending clearing, moved by the same
// events the window gets. Words are found by the plain scan of the
// vocabulary, not by the index the game uses.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/Board.h"
#include "game/GameView.h"
#include "game/Vocabulary.h"

namespace kavrel::robust {

// Every word of four of the six most frequent letters of the German draw,
// then every word of three signs of the alphabet, so that most drops beside
// two letters find a word: finds, double finds, marked tiles, ticks and the
// score bonuses come often. A word of four comes first in the file and so
// wins over the words of three in it.
std::vector<std::string> stormWords();

class StormModel {
  public:
    explicit StormModel(const Vocabulary& words);

    // A press of a visible, enabled letter button showing `sign`.
    void pick(const std::string& sign);
    // A click on the cell (r, c). True when the game ends with it.
    bool drop(int r, int c);
    // The tick of clearTimer.
    void tick();
    void newGame();
    void level(int level);
    void minWordLength(int minWordLength) { minWordLength_ = minWordLength; }

    // 1 <= r, c <= 13
    char at(int r, int c) const { return board_[r - 1][c - 1]; }
    // The tile cell (r, c) must show: marked while its word waits for the tick.
    TileKind tileAt(int r, int c) const;

    bool buttonEnabled() const { return !over_ && pending_.empty(); }
    bool buttonVisible(int k) const;
    bool settingsEnabled() const { return settingsEnabled_; }
    bool clearingPending() const { return !pending_.empty(); }
    bool over() const { return over_; }

    const std::string& hand() const { return hand_; }
    long score() const { return score_; }
    long wordsFound() const { return wordsFound_; }
    int lettersUsed() const { return lettersUsed_; }
    int levelFactor() const { return 4 - level_; }
    int minWordLength() const { return minWordLength_; }
    // Finds and bonuses so far, for the report.
    long finds() const { return finds_; }
    long bonuses() const { return bonuses_; }
    long placed() const { return placed_; }
    long erased() const { return erased_; }

  private:
    struct Found {
        std::string word;
        int r, c;
        bool alongRow;
    };
    std::string line(int number, bool row) const;
    // The first word in file order of at least minWordLength_ characters in
    // `text`, and its leftmost start (1-based); start 0 when there is none.
    std::pair<std::size_t, int> find(const std::string& text) const;
    void score(const std::string& word);

    const Vocabulary& words_;
    // Each word and its first position in the vocabulary; shared, so a copy of
    // the model to look ahead is cheap.
    std::shared_ptr<const std::unordered_map<std::string_view, std::size_t>> firstPosition_;
    std::array<std::array<char, kBoardSize>, kBoardSize> board_ = blankBoard();
    std::string hand_;
    long score_ = 0;
    long wordsFound_ = 0;
    int lettersUsed_ = 0;
    int level_ = 3;
    int minWordLength_ = 3;
    std::array<bool, 3> bonus_{};
    bool settingsEnabled_ = true;
    bool over_ = false;
    std::vector<Found> pending_;
    long finds_ = 0;
    long bonuses_ = 0;
    long placed_ = 0;
    long erased_ = 0;

    static std::array<std::array<char, kBoardSize>, kBoardSize> blankBoard();
};

}  // namespace kavrel::robust
