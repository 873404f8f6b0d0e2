// The search after a drop, the marked tiles and the clearing by the tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "GameFixture.h"

namespace kavrel::test {
namespace {

// One drop of sign, from button 1, onto (r, c) of a board prepared from board, searched against
// vocabulary with the given minimal length.
struct SearchCase {
    const char* name;
    std::vector<std::string> vocabulary;
    int minWordLength;
    std::vector<Placement> board;  // letters already on the board
    char sign;                     // dropped on (r, c)
    int r;
    int c;
    // Expected; left out where nothing is found.
    std::string rowWord{};  // the word found in the row, and its first column
    int rowWordStart = 0;
    std::string colWord{};  // the word found in the column, and its first row
    int columnWordStart = 0;
    long score = 0;
    std::string lastWords{};  // the lines of the last words box
};

// The last words as the box shows them, one word a line.
std::string lines(const std::vector<std::string>& words) {
    // Words are joined with a newline only between them, e.g. {"HAUS", "ASK"} gives "HAUS\nASK",
    // and no words give an empty text.
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : "\n") + word;
    return text;
}

// The cells of the words the case expects, and their letters.
std::vector<std::pair<Cell, char>> wordCells(const SearchCase& sc) {
    // Row word cells run along row r from rowWordStart, and column word cells run down column c
    // from columnWordStart; a cell shared by both words appears twice.
    std::vector<std::pair<Cell, char>> cells;
    for (std::size_t k = 0; k < sc.rowWord.size(); ++k)
        cells.push_back({{sc.r, sc.rowWordStart + static_cast<int>(k)}, sc.rowWord[k]});
    for (std::size_t k = 0; k < sc.colWord.size(); ++k)
        cells.push_back({{sc.columnWordStart + static_cast<int>(k), sc.c}, sc.colWord[k]});
    return cells;
}

void PrintTo(const SearchCase& sc, std::ostream* os) {
    *os << sc.name;
}

// SetUp makes the drop, so every WordFound and NothingFound test starts from the state right after
// it.
class Search : public GameFixture, public ::testing::WithParamInterface<SearchCase> {
  protected:
    void SetUp() override {
        const SearchCase& sc = GetParam();
        start(sc.vocabulary, sc.board, std::string(1, sc.sign));
        // Set after start but before the pick, while the settings are still open; once the first
        // letter is taken it would be refused.
        game->setMinWordLength(sc.minWordLength);
        // The one-sign rack puts the case's sign on button 1.
        drop = play(1, sc.r, sc.c);
    }
    int wordsExpected() const {
        return (GetParam().rowWord.empty() ? 0 : 1) + (GetParam().colWord.empty() ? 0 : 1);
    }
    DropOutcome drop;
};

// Two empty subclasses let each take its own case table while sharing SetUp.
class WordFound : public Search {};
class NothingFound : public Search {};

TEST_P(WordFound, ScoresAndMarksTheFirstQualifyingWords) {
    const SearchCase& sc = GetParam();
    std::vector<FoundWord> expected;
    if (!sc.rowWord.empty()) {
        // Points are the squared length alone, since the default level 3 has factor 1, e.g. HAUS
        // gives 16.
        const long points = long(sc.rowWord.size() * sc.rowWord.size());
        expected.push_back({sc.rowWord, {sc.r, sc.rowWordStart}, Along::Row, points});
    }
    if (!sc.colWord.empty()) {
        const long points = long(sc.colWord.size() * sc.colWord.size());
        expected.push_back({sc.colWord, {sc.columnWordStart, sc.c}, Along::Column, points});
    }
    // The row word comes before the column word in found; the sizes must match before the fields
    // are compared index by index.
    ASSERT_EQ(drop.found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(drop.found[i].word, expected[i].word);
        EXPECT_EQ(drop.found[i].start, expected[i].start);
        EXPECT_EQ(drop.found[i].along, expected[i].along);
        EXPECT_EQ(drop.found[i].points, expected[i].points);
    }
    EXPECT_EQ(drop.points(), sc.score);
    // One letter taken, one back per word and one more for two words.
    const int back = wordsExpected() + (wordsExpected() == 2 ? 1 : 0);
    EXPECT_EQ(drop.lettersBack, back);
    EXPECT_EQ(game->lettersUsed(), 1 - back);
    // The dropped sign stays on the board while the found words wait for the tick.
    EXPECT_EQ(game->board().at(sc.r, sc.c), sc.sign);

    const GameView screen = game->view();
    EXPECT_EQ(screen.wordsFound, wordsExpected());
    EXPECT_EQ(screen.score, sc.score);
    EXPECT_EQ(lines(screen.lastWords), sc.lastWords);
    EXPECT_EQ(screen.hand, '\0');
    EXPECT_FALSE(screen.lettersOpen) << "closed while the words wait";

    // A set holds each marked cell once, so the cell shared by the two EIS words counts a single
    // time: 3 + 3 - 1 = 5 marked tiles.
    std::set<std::pair<int, int>> marked;
    for (const auto& [cell, letter] : wordCells(sc)) {
        EXPECT_EQ(screen.tile(cell), (Tile{TileKind::Marked, letter}))
            << cell.row << "," << cell.column;
        marked.insert({cell.row, cell.column});
    }
    std::size_t markedTiles = 0;
    // Counting over every tile catches a marked tile lying outside the words found.
    for (const Tile& tile : screen.tiles) markedTiles += tile.kind == TileKind::Marked ? 1 : 0;
    EXPECT_EQ(markedTiles, marked.size()) << "only the words found are marked";
}

TEST_P(WordFound, TickClearsExactlyTheFoundWords) {
    // The expected board is the board after the drop with each cell of the found words blanked;
    // other letters, including a dropped one outside the words, remain.
    Board expected = game->board();
    for (const auto& [cell, letter] : wordCells(GetParam())) expected.set(cell, ' ');

    // clearFoundWords does the clearing tick's work and reports the cells it emptied and whether
    // the letters open again.
    const ClearOutcome clear = game->clearFoundWords();

    for (int r = 1; r <= kBoardSize; ++r) EXPECT_EQ(row(r), expected.rowString(r)) << r;
    const GameView screen = game->view();
    for (const auto& [cell, letter] : wordCells(GetParam())) {
        EXPECT_EQ(screen.tile(cell).kind, TileKind::Empty);
        EXPECT_NE(std::find(clear.cleared.begin(), clear.cleared.end(), cell), clear.cleared.end());
    }
    EXPECT_TRUE(clear.lettersOpen);
    EXPECT_TRUE(screen.lettersOpen);
    EXPECT_TRUE(game->pendingClearing().empty());
}

TEST_P(NothingFound, LeavesTheLetterAndEverythingElse) {
    const SearchCase& sc = GetParam();
    EXPECT_EQ(drop.kind, DropOutcome::Kind::Placed);
    EXPECT_TRUE(drop.found.empty());
    EXPECT_EQ(drop.lettersBack, 0);
    EXPECT_EQ(game->wordsFound(), 0);
    EXPECT_EQ(game->score(), 0);
    // The pick counts one letter used, and no word gives one back.
    EXPECT_EQ(game->lettersUsed(), 1);
    EXPECT_EQ(game->board().at(sc.r, sc.c), sc.sign);
    const GameView screen = game->view();
    // The dropped sign shows as placed, not marked.
    EXPECT_EQ(screen.tile({sc.r, sc.c}), (Tile{TileKind::Placed, sc.sign}));
    EXPECT_EQ(screen.wordsFound, 0);
    EXPECT_EQ(screen.score, 0);
    EXPECT_TRUE(screen.lastWords.empty());
    EXPECT_TRUE(screen.lettersOpen);
    EXPECT_TRUE(game->pendingClearing().empty());
}

// A std::string operand makes "HAUS" + kNextLine a concatenation; two string literals cannot be
// added.
const std::string kNextLine = "\n";
// Names each instantiated test after its case.
const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

// In RowAndColumnWord, the S at (7, 4) ends HAUS in row 7 and joins ASK in column 4, for 16 + 9 =
// 25. In LeftmostOccurrence, TOR stands at columns 1 and 5 and start 1 wins. Vocabulary order, not
// length, picks ORT over SORTE unless the minimal length 4 rules ORT out.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordFound,
    ::testing::Values(
        SearchCase{"RowWord",
                   {"HAUS"},
                   3,
                   {{1, 1, "HAU", Along::Row}},
                   'S',
                   1,
                   4,
                   "HAUS",
                   1,
                   "",
                   0,
                   16,
                   "HAUS"},
        SearchCase{"ColumnWordOnly",
                   {"HAUS"},
                   3,
                   {{1, 4, "HAU", Along::Column}},
                   'S',
                   4,
                   4,
                   "",
                   0,
                   "HAUS",
                   1,
                   16,
                   "HAUS"},
        SearchCase{"RowAndColumnWord",
                   {"HAUS", "ASK"},
                   3,
                   {{7, 1, "HAU", Along::Row}, {6, 4, "A", Along::Row}, {8, 4, "K", Along::Row}},
                   'S',
                   7,
                   4,
                   "HAUS",
                   1,
                   "ASK",
                   6,
                   25,
                   "HAUS" + kNextLine + "ASK"},
        SearchCase{"SameWordInRowAndColumn",
                   {"EIS"},
                   3,
                   {{4, 2, "EI", Along::Row}, {2, 4, "EI", Along::Column}},
                   'S',
                   4,
                   4,
                   "EIS",
                   2,
                   "EIS",
                   2,
                   18,
                   "EIS" + kNextLine + "EIS"},
        // The new letter need not be part of the word: an old word is found.
        SearchCase{"OldWordFoundAgain",
                   {"BAUM"},
                   3,
                   {{1, 3, "BAUM", Along::Row}},
                   'X',
                   1,
                   10,
                   "BAUM",
                   3,
                   "",
                   0,
                   16,
                   "BAUM"},
        SearchCase{"LeftmostOccurrence",
                   {"TOR"},
                   3,
                   {{1, 1, "TOR", Along::Row}, {1, 5, "TO", Along::Row}},
                   'R',
                   1,
                   7,
                   "TOR",
                   1,
                   "",
                   0,
                   9,
                   "TOR"},
        SearchCase{"MinimalLengthFourSkipsToALongerWord",
                   {"ORT", "SORTE"},
                   4,
                   {{1, 1, "SORT", Along::Row}},
                   'E',
                   1,
                   5,
                   "SORTE",
                   1,
                   "",
                   0,
                   25,
                   "SORTE"},
        SearchCase{"FirstWordInVocabularyOrderWins",
                   {"ORT", "SORTE"},
                   3,
                   {{1, 1, "SORT", Along::Row}},
                   'E',
                   1,
                   5,
                   "ORT",
                   2,
                   "",
                   0,
                   9,
                   "ORT"},
        SearchCase{"LongerWordFirstInVocabularyWins",
                   {"SORTE", "ORT"},
                   3,
                   {{1, 1, "SORT", Along::Row}},
                   'E',
                   1,
                   5,
                   "SORTE",
                   1,
                   "",
                   0,
                   25,
                   "SORTE"},
        SearchCase{"WholeLine",
                   {"ABCDEFGHIJKLM"},
                   3,
                   {{13, 1, "ABCDEFGHIJKL", Along::Row}},
                   'M',
                   13,
                   13,
                   "ABCDEFGHIJKLM",
                   1,
                   "",
                   0,
                   169,
                   "ABCDEFGHIJKLM"},
        SearchCase{"ColumnWordEndingAtTheBottom",
                   {"OST"},
                   3,
                   {{11, 10, "OS", Along::Column}},
                   'T',
                   13,
                   10,
                   "",
                   0,
                   "OST",
                   11,
                   9,
                   "OST"},
        SearchCase{"UmlautWord",
                   {"B\xC4R"},
                   3,
                   {{10, 5, "B\xC4", Along::Row}},
                   'R',
                   10,
                   7,
                   "B\xC4R",
                   5,
                   "",
                   0,
                   9,
                   "B\xC4R"}),
    kCaseName);

// In SparseRow and SparseColumn, X, Y and Z lie three cells apart. In EmptyCellBreaksAWord, column
// 3 stays empty between HA and U. A lower-case vocabulary never matches the upper-case signs
// placed.
INSTANTIATE_TEST_SUITE_P(
    Cases, NothingFound,
    ::testing::Values(
        SearchCase{"MinimalLengthFourPassesOverThreeLetters",
                   {"TOR"},
                   4,
                   {{1, 1, "TO", Along::Row}},
                   'R',
                   1,
                   3},
        SearchCase{
            "SparseRow", {"XYZ"}, 3, {{2, 1, "X", Along::Row}, {2, 4, "Y", Along::Row}}, 'Z', 2, 7},
        SearchCase{"SparseColumn",
                   {"XYZ"},
                   3,
                   {{1, 2, "X", Along::Row}, {4, 2, "Y", Along::Row}},
                   'Z',
                   7,
                   2},
        SearchCase{"EmptyCellBreaksAWord",
                   {"HAUS"},
                   3,
                   {{1, 1, "HA", Along::Row}, {1, 4, "U", Along::Row}},
                   'S',
                   1,
                   5},
        SearchCase{"SmallLettersNeverMatch", {"haus"}, 3, {{1, 1, "HAU", Along::Row}}, 'S', 1, 4},
        SearchCase{"EmptyVocabulary", {}, 3, {{1, 1, "HAU", Along::Row}}, 'S', 1, 4}),
    kCaseName);

// ---- beyond the table --------------------------------------------------------

class Clearing : public GameFixture {};

// TOR fills columns 1 to 3, and the T dropped at column 8 completes HU into HUT at 6 to 8, yet
// only TOR is found and cleared, so the tick must leave HUT standing.
TEST_F(Clearing, OtherWordsOnTheLineStay) {
    start({"TOR", "HUT"}, {{1, 1, "TOR", Along::Row}, {1, 6, "HU", Along::Row}}, "TQ");
    EXPECT_EQ(play(1, 1, 8).found.at(0).word, "TOR");  // forms HUT, but TOR comes first
    game->clearFoundWords();
    EXPECT_EQ(row(1), "     HUT     ");
    // Button 2 holds Q, dropped far from HUT; the search now finds the untouched HUT first.
    const DropOutcome drop = play(2, 1, 13);  // now HUT is the first word on the line
    EXPECT_EQ(drop.found.at(0).word, "HUT");
    EXPECT_EQ(drop.found.at(0).start, (Cell{1, 6}));
}

// The rack "EEEES" puts S on button 5, one of the three buttons visible at level 1.
TEST_F(Clearing, HiddenButtonsStayHidden) {
    start({"HAUS"}, {{1, 1, "HAU", Along::Row}}, "EEEES");
    game->setLevel(1);
    play(5, 1, 4);
    EXPECT_FALSE(game->view().lettersOpen);
    game->clearFoundWords();
    EXPECT_TRUE(game->view().lettersOpen);
    // Reopening the letters keeps the level 1 mask instead of showing all nine buttons.
    EXPECT_EQ(visibleMask(), "010010010");
}

// BAUM is found again at columns 3 to 6 although X, dropped at column 10, is not part of it; '#'
// marks the word and X shows as placed.
TEST_F(Clearing, NewLetterOutsideTheWordStaysAfterTheTick) {
    start({"BAUM"}, {{1, 3, "BAUM", Along::Row}}, "X");
    play(1, 1, 10);
    EXPECT_EQ(tileRow(1), "..####...X...");
    game->clearFoundWords();
    EXPECT_EQ(tileRow(1), ".........X...");
    // row() reads the board itself, where the cleared cells are spaces.
    EXPECT_EQ(row(1), "         X   ");
}

// Without a drop nothing waits, so the tick empties no cell and leaves the whole view as it was.
TEST_F(Clearing, ATickWithNothingWaitingChangesNothing) {
    start({"HAUS"}, {{1, 1, "HA", Along::Row}}, "");
    const GameView before = game->view();
    const ClearOutcome clear = game->clearFoundWords();
    EXPECT_TRUE(clear.cleared.empty());
    EXPECT_EQ(game->view(), before);
}

}  // namespace
}  // namespace kavrel::test
