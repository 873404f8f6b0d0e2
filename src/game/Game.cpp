/*
 * Carries out the rules of one game on a board, a nine-sign rack and a hand. A pick moves a rack
 * sign into the hand and counts a letter. A drop places the sign, or as a joker erases a cell,
 * then refills the button and, after a letter, searches the cell's row and column. Each find is
 * scored, gives letters back, may pass milestones and waits in pending_ until clearFoundWords
 * empties its cells; meanwhile lettersOpen is false, so pick refuses. view derives the display
 * from this state alone.
 */
#include "game/Game.h"

#include <numeric>

#include "game/LetterDraw.h"
#include "game/Signs.h"

namespace kavrel {

namespace {

bool isButton(int button) {
    return button >= 1 && button <= kButtonCount;
}

}  // namespace

// Steps from start along the row or down the column, one cell per letter; e.g. a three-letter row
// word starting at (4,2) covers (4,2), (4,3) and (4,4).
std::vector<Cell> FoundWord::cells() const {
    std::vector<Cell> cells;
    for (int k = 0; k < static_cast<int>(word.size()); ++k) {
        cells.push_back(along == Along::Row ? Cell{start.row, start.column + k}
                                            : Cell{start.row + k, start.column});
    }
    return cells;
}

long DropOutcome::points() const {
    return std::accumulate(found.begin(), found.end(), 0L,
                           [](long sum, const FoundWord& w) { return sum + w.points; });
}

Game::Game(Language language, RandomSource& random, const Position& start)
    : language_(language),
      random_(random),
      board_(start.board),
      score_(start.score),
      wordsFound_(start.wordsFound),
      lettersUsed_(start.lettersUsed),
      milestonesRewarded_(start.milestonesRewarded) {
    // A given rack is used as it is, with no draw, so a test's position stays exact.
    if (start.rack) {
        rack_ = *start.rack;
    } else {
        dealRack();
    }
}

// ---- new game, level and word length ----------------------------------------

void Game::newGame() {
    board_.clear();
    score_ = 0;
    wordsFound_ = 0;
    lettersUsed_ = 0;
    milestonesRewarded_ = {};
    // Opens level and word length to changes again; level_ and minWordLength_ keep their values.
    letterTaken_ = false;
    over_ = false;
    lastWords_.clear();
    hand_ = {};
    pending_.clear();
    dealRack();
}

bool Game::setLevel(int level) {
    if (level < 1 || level > 3 || letterTaken_) return false;
    level_ = level;
    return true;
}

bool Game::setMinWordLength(int length) {
    if ((length != 3 && length != 4) || letterTaken_) return false;
    minWordLength_ = length;
    return true;
}

bool Game::buttonOffered(int button, int level) {
    // Buttons are numbered row by row in three columns.
    const int column = (button - 1) % 3 + 1;
    // Columns count 1 to 3 from the left; e.g. button 5 gives (5 - 1) % 3 + 1 = 2, offered at
    // every level, and button 4 gives column 1, offered at levels 2 and 3.
    return level == 3 || column == 2 || (level == 2 && column == 1);
}

// ---- the letter draw -------------------------------------------------------

void Game::dealRack() {
    // Seeded again from the clock before every deal, as refill does before every single draw.
    random_.seedFromClock();
    // Hidden buttons are dealt too: a later level shows them with these signs.
    for (char& sign : rack_) sign = drawSign(language_, random_);
}

void Game::refill(int button) {
    random_.seedFromClock();
    rack_[button - 1] = drawSign(language_, random_);
}

// ---- pick and drop ---------------------------------------------------------

PickOutcome Game::pick(int button) {
    // A refused pick returns {} and changes nothing.
    if (!isButton(button) || !buttonOffered(button, level_) || !lettersOpen()) return {};
    hand_ = Hand{rack_[button - 1], button};
    letterTaken_ = true;
    // Counted at the pick, so a second pick before a drop counts twice and the first sign is lost.
    ++lettersUsed_;
    return PickOutcome{true, hand_.sign};
}

DropOutcome Game::drop(Cell cell, const WordFinder& words) {
    // contains comes first: at would index outside rows_ for a position off the square.
    if (!Board::contains(cell) || !Board::hasCell(cell) || hand_.empty()) return {};
    const bool joker = hand_.sign == kJoker;
    const bool occupied = board_.at(cell) != kEmptyCell;
    // A letter goes only onto an empty cell, the joker only onto an occupied
    // one; a refused drop changes nothing at all.
    if (occupied != joker) return {};

    DropOutcome outcome;
    outcome.cell = cell;
    outcome.sign = hand_.sign;
    outcome.refilledButton = hand_.button;
    if (joker) {
        outcome.kind = DropOutcome::Kind::Erased;
        board_.set(cell, kEmptyCell);
        --lettersUsed_;  // a joker that is used costs nothing
    } else {
        outcome.kind = DropOutcome::Kind::Placed;
        board_.set(cell, hand_.sign);
    }
    refill(hand_.button);
    hand_ = {};
    if (!joker) searchAround(cell, words, outcome);
    // Checked after the search, so letters given back can keep the game going; e.g. with 124 used,
    // a pick makes 125, and a find on that drop brings it back to 124, which is not above the
    // budget.
    if (lettersUsed_ > kLetterBudget) {
        over_ = true;
        outcome.ended = GameResult{score_, wordsFound_};
    }
    return outcome;
}

// ---- word search and scoring -----------------------------------------------

void Game::searchAround(Cell cell, const WordFinder& words, DropOutcome& outcome) {
    const std::optional<FoundWord> rowWord =
        findWord(board_.rowString(cell.row), Cell{cell.row, 1}, Along::Row, words);
    const std::optional<FoundWord> columnWord =
        findWord(board_.columnString(cell.column), Cell{1, cell.column}, Along::Column, words);
    // Without a find, lastWords_ keeps the words of the previous find.
    if (!rowWord && !columnWord) return;

    lastWords_.clear();
    if (rowWord && columnWord) {
        // Two words give three letters back in all: this one, plus one per word in scoreWord.
        --lettersUsed_;  // two words at once give one more back
        ++outcome.lettersBack;
    }
    for (const std::optional<FoundWord>& found : {rowWord, columnWord}) {
        if (!found) continue;
        scoreWord(*found, outcome);
        lastWords_.push_back(found->word);
    }
    // Checked once both words are scored, so one drop can pass several milestones.
    rewardMilestones(outcome);
    // A non-empty pending_ closes the letter buttons until clearFoundWords.
    pending_ = outcome.found;
}

std::optional<FoundWord> Game::findWord(const std::string& line, Cell lineStart, Along along,
                                        const WordFinder& words) const {
    const WordMatch match = words.find(line, minWordLength_);
    if (!match) return std::nullopt;
    FoundWord found;
    // The word is what the line spells where it was found.
    found.word = line.substr(static_cast<std::size_t>(match.start - 1), match.length);
    found.along = along;
    // match.start is 1-based within the line: a row word's start is a column, a column word's
    // start a row.
    found.start = along == Along::Row ? Cell{lineStart.row, match.start}
                                      : Cell{match.start, lineStart.column};
    const long length = static_cast<long>(found.word.size());
    // Length squared times the level factor; e.g. a five-letter word at level 1 (factor 3) scores
    // 5 * 5 * 3 = 75.
    found.points = length * length * levelFactor();
    return found;
}

void Game::scoreWord(const FoundWord& word, DropOutcome& outcome) {
    ++wordsFound_;
    score_ += word.points;
    --lettersUsed_;  // each word gives its letter back
    ++outcome.lettersBack;
    outcome.found.push_back(word);
}

void Game::rewardMilestones(DropOutcome& outcome) {
    for (std::size_t i = 0; i < std::size(kMilestoneScores); ++i) {
        if (milestonesRewarded_[i] || score_ < kMilestoneScores[i]) continue;
        milestonesRewarded_[i] = true;
        lettersUsed_ -= kMilestoneBonusLetters;
        outcome.lettersBack += kMilestoneBonusLetters;
        outcome.milestones.push_back(kMilestoneScores[i]);
    }
}

// ---- clearing --------------------------------------------------------------

ClearOutcome Game::clearFoundWords() {
    ClearOutcome outcome;
    // A cell that lies in both words is emptied and listed twice.
    for (const FoundWord& word : pending_) {
        for (const Cell& cell : word.cells()) {
            board_.set(cell, kEmptyCell);
            outcome.cleared.push_back(cell);
        }
    }
    pending_.clear();
    // After the end of a game the buttons stay closed until a new game, or the
    // same game could end, and enter the Top 10, a second time.
    outcome.lettersOpen = lettersOpen();
    return outcome;
}

// ---- what the player sees --------------------------------------------------

GameView Game::view() const {
    GameView view;
    for (int r = 1; r <= kBoardSize; ++r) {
        for (int c = 1; c <= kBoardSize; ++c) {
            const char sign = board_.at(r, c);
            // Positions without a cell are skipped, so their tiles stay Empty.
            if (Board::hasCell(r, c) && sign != kEmptyCell) {
                view.tiles[GameView::tileNumber({r, c})] = Tile{TileKind::Placed, sign};
            }
        }
    }
    // Pending words still hold their letters, so Marked overwrites Placed with the same sign.
    for (const FoundWord& word : pending_) {
        for (const Cell& cell : word.cells()) {
            view.tiles[GameView::tileNumber(cell)] = Tile{TileKind::Marked, board_.at(cell)};
        }
    }
    view.rack = rack_;
    for (int k = 1; k <= kButtonCount; ++k) view.visible[k - 1] = buttonOffered(k, level_);
    view.lettersOpen = lettersOpen();
    view.wordsFound = wordsFound_;
    view.score = score_;
    view.lastWords = lastWords_;
    view.settingsOpen = !letterTaken_;
    view.level = level_;
    view.minWordLength = minWordLength_;
    view.hand = hand_.sign;
    return view;
}

}  // namespace kavrel
