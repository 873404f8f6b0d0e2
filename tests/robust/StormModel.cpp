/*
 * Replays the game's rules on a plain board of chars, so the storm test can check the session
 * against a reckoning of its own. pick puts a sign in the hand. drop places or erases it, looks up
 * the earliest vocabulary word in the changed row and column, queues each find in pending_ and
 * scores it at once; tick then blanks every queued word. While pending_ is not empty the buttons
 * count as disabled and the queued cells as marked. lettersUsed_ rises with each pick and falls
 * for each find, a double find and each bonus, and the game is over once it passes kLetterBudget.
 */
#include "StormModel.h"

#include <algorithm>
#include <map>

#include "game/Language.h"
#include "game/LetterDraw.h"

namespace kavrel::robust {

// Counts how often each sign comes up over draw numbers 1 to drawRange, drops the joker and orders
// the signs by falling count: the negated count sorts the heaviest first, ties by sign. The six
// heaviest give 6*6*6*6 = 1296 words of four, listed before every word of three over all signs.
std::vector<std::string> stormWords() {
    std::map<char, int> weight;
    for (int n = 1; n <= drawRange(Language::German); ++n)
        ++weight[signOfDraw(Language::German, n)];
    weight.erase('*');
    std::vector<std::pair<int, char>> byWeight;
    for (auto [sign, w] : weight) byWeight.emplace_back(-w, sign);
    std::sort(byWeight.begin(), byWeight.end());
    std::string all, four;
    for (std::size_t i = 0; i < byWeight.size(); ++i) {
        all += byWeight[i].second;
        if (i < 6) four += byWeight[i].second;
    }
    std::vector<std::string> words;
    for (char a : four)
        for (char b : four)
            for (char c : four)
                for (char d : four) words.push_back({a, b, c, d});
    for (char a : all)
        for (char b : all)
            for (char c : all) words.push_back({a, b, c});
    return words;
}

StormModel::StormModel(const Vocabulary& words) : words_(words) {
    auto positions = std::make_shared<std::unordered_map<std::string_view, std::size_t>>();
    // emplace keeps the first index of a repeated word; the views point into `words`, which must
    // outlive the model.
    for (std::size_t i = 0; i < words.size(); ++i) positions->emplace(words[i], i);
    firstPosition_ = std::move(positions);
}

std::pair<std::size_t, int> StormModel::find(const std::string& text) const {
    std::pair<std::size_t, int> best{0, 0};
    // Shorter lengths are scanned first, but the lowest vocabulary index wins: in a line holding
    // EEEE, a word of four listed before the words of three beats EEE found earlier in the scan.
    for (std::size_t length = std::size_t(minWordLength_); length <= text.size(); ++length) {
        for (std::size_t start = 0; start + length <= text.size(); ++start) {
            const auto word = firstPosition_->find(std::string_view(text).substr(start, length));
            if (word == firstPosition_->end()) continue;
            // The strict comparison keeps the leftmost start when the same word occurs twice in a
            // line.
            if (best.second == 0 || word->second < best.first)
                best = {word->second, int(start) + 1};
        }
    }
    return best;
}

std::array<std::array<char, kBoardSize>, kBoardSize> StormModel::blankBoard() {
    std::array<std::array<char, kBoardSize>, kBoardSize> board;
    for (auto& row : board) row.fill(' ');
    return board;
}

// Picking closes the settings for the rest of the game, and each picked letter counts against the
// budget until a find gives it back.
void StormModel::pick(const std::string& sign) {
    hand_ = sign;
    settingsEnabled_ = false;
    ++lettersUsed_;
}

// With `row` true this reads row `number` from left to right, otherwise column `number` from top
// to bottom, with empty cells as spaces.
std::string StormModel::line(int number, bool row) const {
    std::string text;
    for (int i = 1; i <= kBoardSize; ++i) text += row ? at(number, i) : at(i, number);
    return text;
}

// Each found word gives one letter back and scores its length squared times the level factor: HAUS
// at level 3 is 16 * 1 = 16.
void StormModel::score(const std::string& word) {
    --lettersUsed_;
    score_ += long(word.size() * word.size()) * levelFactor();
    ++finds_;
}

bool StormModel::drop(int r, int c) {
    if (hand_.empty() || !Board::hasCell(r, c)) return false;
    const bool joker = hand_ == "*";
    // A letter needs an empty cell and a joker a filled one; a refusal returns early and keeps the
    // hand.
    if ((at(r, c) != ' ') != joker) return false;
    if (joker) {
        board_[r - 1][c - 1] = ' ';
        --lettersUsed_;
        ++erased_;
    } else {
        board_[r - 1][c - 1] = hand_[0];
        ++placed_;
        const auto [rowWord, rowStart] = find(line(r, true));
        const auto [columnWord, columnStart] = find(line(c, false));
        if (rowStart > 0) {
            pending_.push_back({std::string(words_[rowWord]), r, rowStart, true});
            ++wordsFound_;
        }
        if (columnStart > 0) {
            pending_.push_back({std::string(words_[columnWord]), columnStart, c, false});
            ++wordsFound_;
        }
        // Two words at once give back one letter more, on top of the one per word in score().
        if (rowStart > 0 && columnStart > 0) --lettersUsed_;
        for (const Found& f : pending_) score(f.word);
        // Each mark is passed once per game, when the score first exceeds it (500, 1000 and 1500
        // points), and gives back five letters; one drop can pass several marks.
        const long marks[] = {499, 999, 1499};
        for (std::size_t i = 0; i < 3; ++i) {
            if (bonus_[i] || score_ <= marks[i]) continue;
            bonus_[i] = true;
            lettersUsed_ -= 5;
            ++bonuses_;
        }
    }
    hand_.clear();
    if (lettersUsed_ <= kLetterBudget) return false;
    over_ = true;
    return true;
}

void StormModel::tick() {
    for (const Found& f : pending_) {
        for (std::size_t k = 0; k < f.word.size(); ++k) {
            const int step = int(k);
            // Row words run right from (r, c) and column words down; a cell shared by two crossing
            // words is blanked twice.
            board_[(f.alongRow ? f.r : f.r + step) - 1][(f.alongRow ? f.c + step : f.c) - 1] = ' ';
        }
    }
    pending_.clear();
}

// level_, minWordLength_ and the report counters carry over into the new game.
void StormModel::newGame() {
    board_ = blankBoard();
    hand_.clear();
    score_ = wordsFound_ = 0;
    lettersUsed_ = 0;
    bonus_ = {};
    settingsEnabled_ = true;
    over_ = false;
    pending_.clear();
}

void StormModel::level(int level) {
    level_ = level;
}

bool StormModel::buttonVisible(int k) const {
    // The rack as the player sees it: level 1 the middle column of the three
    // by three buttons, level 2 the left and middle ones.
    static constexpr std::array<bool, 9> kLevel1{0, 1, 0, 0, 1, 0, 0, 1, 0};
    static constexpr std::array<bool, 9> kLevel2{1, 1, 0, 1, 1, 0, 1, 1, 0};
    const std::size_t i = std::size_t(k - 1);
    // k runs from 1 to 9; level 3 shows all nine buttons, and any level other than 2 or 3 uses the
    // level 1 table.
    return level_ == 3 || (level_ == 2 ? kLevel2[i] : kLevel1[i]);
}

TileKind StormModel::tileAt(int r, int c) const {
    if (at(r, c) == ' ') return TileKind::Empty;
    for (const Found& f : pending_) {
        // A tile is marked when it lies on a pending word's line within the word's length from its
        // start; an offset before the start is negative and fails.
        const int along = f.alongRow ? c - f.c : r - f.r;
        const bool onLine = f.alongRow ? r == f.r : c == f.c;
        if (onLine && along >= 0 && along < int(f.word.size())) return TileKind::Marked;
    }
    return TileKind::Placed;
}

}  // namespace kavrel::robust
