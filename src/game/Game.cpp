#include "game/Game.h"

#include <string>
#include <system_error>
#include <utility>

#include "game/LetterDraw.h"
#include "game/Signs.h"
#include "game/WordIndex.h"

namespace kavrel {

namespace {

constexpr std::string_view kJokerText = "*";
constexpr std::string_view kLineBreak = "\r\n";

// The three score marks; each gives letters back once per game.
constexpr long kMilestones[] = {499, 999, 1499};
constexpr int kMilestoneLetters = 5;

bool isButton(int k) {
    return k >= 1 && k <= kButtonCount;
}
bool isPosition(int i) {
    return i >= 1 && i <= kBoardSize;
}

}  // namespace

Game::Game(WindowOps& window, RandomSource& random) : window_(window), random_(random) {}

// ---- start-up, vocabulary, new game ---------------------------------------

void Game::startUp() {
    s_.board.clear();
    s_.minWordLength = 3;
    s_.levelFactor = 1;
    showCounter(TextBox::WordsCounter, s_.wordsFound);
    showCounter(TextBox::ScoreCounter, s_.score);
    s_.milestone500Rewarded = s_.milestone1000Rewarded = s_.milestone1500Rewarded = false;
}

void Game::setVocabulary(Vocabulary words) {
    if (indexBuild_.valid()) indexBuild_.wait();
    indexBuild_ = {};
    s_.vocabulary = std::move(words);
    finder_.reset();
}

void Game::buildSearchInBackground(std::function<void()> whenBuilt) {
    if (finder_ || indexBuild_.valid()) return;
    auto build = [&words = s_.vocabulary, whenBuilt = std::move(whenBuilt)] {
        std::unique_ptr<WordFinder> index;
        try {
            index = std::make_unique<WordIndex>(words);
        } catch (...) {
            // Told of a failure too: it is taken with the index.
            if (whenBuilt) whenBuilt();
            throw;
        }
        if (whenBuilt) whenBuilt();
        return index;
    };
    try {
        indexBuild_ = std::async(std::launch::async, std::move(build));
    } catch (const std::system_error&) {
        // No thread to be had: prepareSearch builds it on this one.
    }
}

void Game::prepareSearch() {
    if (finder_) return;
    if (indexBuild_.valid()) {
        // get() leaves the future empty, so a failed build is not taken twice.
        finder_ = indexBuild_.get();
        return;
    }
    finder_ = std::make_unique<WordIndex>(s_.vocabulary);
}

void Game::newGame() {
    // A clearing still pending from the old game would blank cells of the new
    // board, so it is dropped. A sign still in hand was counted in the old
    // budget; it must not be dropped for free on the new board.
    window_.stopTimer();
    s_.hand.clear();
    s_.gameOver = false;

    for (int c = 1; c <= kBoardSize; ++c)
        for (int r = 1; r <= kBoardSize; ++r)
            if (Board::hasCell(r, c)) window_.showTile(r, c, TileKind::Empty, 0);
    setAllButtonsEnabled(true);
    s_.board.clear();
    window_.setSettingsEnabled(true);
    s_.score = 0;
    s_.wordsFound = 0;
    s_.lettersUsed = 0;
    showCounter(TextBox::WordsCounter, s_.wordsFound);
    showCounter(TextBox::ScoreCounter, s_.score);
    window_.setText(TextBox::LastWords, "");
    window_.setPointer(PointerKind::Arrow);
    s_.milestone500Rewarded = s_.milestone1000Rewarded = s_.milestone1500Rewarded = false;
    dealRack();
}

// ---- letter draw -----------------------------------------------------------

char Game::drawSign() {
    return kavrel::drawSign(s_.language, random_);
}

void Game::dealRack() {
    random_.seedFromClock();
    // Hidden buttons are dealt too: a later level shows them with these signs.
    for (int k = 1; k <= kButtonCount; ++k) window_.setButtonCaption(k, std::string(1, drawSign()));
}

void Game::redrawLetter() {
    if (!isButton(s_.pickedButton)) return;
    random_.seedFromClock();
    window_.setButtonCaption(s_.pickedButton, std::string(1, drawSign()));
}

// ---- level and word length -------------------------------------------------

void Game::applyLevel(int level) {
    if (level < 1 || level > 3) return;
    s_.levelFactor = 4 - level;
    for (int k = 1; k <= kButtonCount; ++k) {
        // Buttons are numbered row by row in three columns: level 1 offers the
        // middle column, level 2 the left and middle ones, level 3 all three.
        const int column = (k - 1) % 3 + 1;
        const bool visible = level == 3 || column == 2 || (level == 2 && column == 1);
        window_.setButtonVisible(k, visible);
    }
    window_.setLevelChecked(level);
}

void Game::setMinWordLength(int minWordLength) {
    if (minWordLength == 3 || minWordLength == 4) s_.minWordLength = minWordLength;
}

// ---- pick and drop ---------------------------------------------------------

void Game::pick(int k) {
    if (!isButton(k)) return;
    // Nothing checks for a sign already in hand: a second pick replaces it and
    // is counted again.
    s_.hand = window_.buttonCaption(k);
    window_.setPointer(PointerKind::Sign);
    s_.pickedButton = k;
    window_.setSettingsEnabled(false);
    ++s_.lettersUsed;
    const int n = pictureNumber(s_.hand);
    if (n != 0) window_.setPointerPicture(n);
}

void Game::drop(int r, int c) {
    if (!isPosition(r) || !isPosition(c) || !Board::hasCell(r, c)) return;
    const bool joker = s_.hand == kJokerText;
    const bool occupied = s_.board.at(r, c) != kBlank;
    // A letter goes only onto an empty cell, the joker only onto an occupied
    // one; a refused drop changes nothing at all.
    if (s_.hand.empty() || occupied != joker) return;

    window_.setPointer(PointerKind::Hourglass);
    s_.dropColumn = c;
    s_.dropRow = r;
    if (joker) {
        window_.showTile(r, c, TileKind::Empty, 0);
        s_.board.set(r, c, kBlank);
        --s_.lettersUsed;  // a joker that is used costs nothing
    } else {
        const int n = pictureNumber(s_.hand);
        if (n >= 1 && n <= kLetterCount) window_.showTile(r, c, TileKind::Placed, n);
        s_.board.set(r, c, s_.hand.front());
    }
    searchAfterDrop();
    window_.setPointer(PointerKind::Arrow);
    s_.hand.clear();
    if (s_.lettersUsed > kLetterBudget) endGame();
}

// ---- word search and scoring -----------------------------------------------

void Game::searchAfterDrop() {
    s_.rowWord.clear();
    s_.columnWord.clear();
    s_.rowWordStart = 0;
    s_.columnWordStart = 0;
    redrawLetter();
    if (s_.hand == kJokerText) return;

    const int p = findWord(s_.board.rowString(s_.dropRow), s_.rowWord);
    const int q = findWord(s_.board.columnString(s_.dropColumn), s_.columnWord);
    if (p == 0 && q == 0) return;

    showCounter(TextBox::WordsCounter, s_.wordsFound);
    window_.playSound();
    std::string lastWords;
    if (p > 0 && q > 0) --s_.lettersUsed;  // two words at once give one more back
    if (p > 0) {
        lastWords = s_.rowWord;
        scoreWord(s_.rowWord);
        markWord(s_.rowWord, s_.dropRow, p, true);
    }
    if (q > 0) {
        if (!lastWords.empty()) lastWords += kLineBreak;
        lastWords += s_.columnWord;
        scoreWord(s_.columnWord);
        markWord(s_.columnWord, q, s_.dropColumn, false);
    }
    window_.setText(TextBox::LastWords, lastWords);
    rewardMilestones();

    s_.hand.clear();
    s_.rowWordStart = p;
    s_.columnWordStart = q;
    window_.startTimer();
    setAllButtonsEnabled(false);
}

int Game::findWord(const std::string& line, std::string& word) {
    prepareSearch();
    const WordMatch match = finder_->find(line, s_.minWordLength);
    if (!match) return 0;
    word = std::string(s_.vocabulary[match.index]);
    ++s_.wordsFound;
    return match.pos;
}

void Game::scoreWord(const std::string& word) {
    --s_.lettersUsed;
    const long length = static_cast<long>(word.size());
    s_.score += length * length * s_.levelFactor;
    showCounter(TextBox::ScoreCounter, s_.score);
}

void Game::rewardMilestones() {
    bool* const granted[] = {&s_.milestone500Rewarded, &s_.milestone1000Rewarded,
                             &s_.milestone1500Rewarded};
    for (std::size_t i = 0; i < std::size(kMilestones); ++i) {
        if (*granted[i] || s_.score <= kMilestones[i]) continue;
        *granted[i] = true;
        s_.lettersUsed -= kMilestoneLetters;
    }
}

void Game::markWord(const std::string& word, int r, int c, bool alongRow) {
    for (std::size_t k = 0; k < word.size(); ++k) {
        const int step = static_cast<int>(k);
        s_.markRow = alongRow ? r : r + step;
        s_.markColumn = alongRow ? c + step : c;
        s_.markSign = word.substr(k, 1);
        markCell();
    }
}

void Game::markCell() {
    const int n = pictureNumber(s_.markSign);
    if (n >= 1 && n <= kLetterCount)
        window_.showTile(s_.markRow, s_.markColumn, TileKind::Marked, n);
}

// ---- clearing and end of game ----------------------------------------------

void Game::timerTick() {
    if (s_.rowWordStart > 0) clearWord(s_.rowWord, s_.dropRow, s_.rowWordStart, true);
    if (s_.columnWordStart > 0) clearWord(s_.columnWord, s_.columnWordStart, s_.dropColumn, false);
    // After the end of a game the buttons stay closed until a new game, or the
    // same game could end, and enter the Top 10, a second time.
    if (!s_.gameOver) setAllButtonsEnabled(true);
    window_.stopTimer();
}

void Game::clearWord(const std::string& word, int r, int c, bool alongRow) {
    for (std::size_t k = 0; k < word.size(); ++k) {
        const int step = static_cast<int>(k);
        s_.markRow = alongRow ? r : r + step;
        s_.markColumn = alongRow ? c + step : c;
        // The record comes from a search of this board, so it always lies on
        // it; the test only keeps a hand-made record from writing past a line.
        if (!isPosition(s_.markRow) || !isPosition(s_.markColumn)) return;
        window_.showTile(s_.markRow, s_.markColumn, TileKind::Empty, 0);
        s_.board.set(s_.markRow, s_.markColumn, kBlank);
    }
}

void Game::endGame() {
    s_.gameOver = true;
    setAllButtonsEnabled(false);
    window_.recordResult(s_.score, s_.wordsFound);
}

// ---- window helpers --------------------------------------------------------

void Game::setAllButtonsEnabled(bool enabled) {
    for (int k = 1; k <= kButtonCount; ++k) window_.setButtonEnabled(k, enabled);
}

void Game::showCounter(TextBox box, long value) {
    window_.setText(box, std::to_string(value));
}

}  // namespace kavrel
