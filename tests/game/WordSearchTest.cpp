// The search after a drop, the marked tiles and the clearing by clearTimer.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "GameFixture.h"

namespace kavrel::test {
namespace {

struct SearchCase {
    const char* name;
    std::vector<std::string> vocabulary;
    int minWordLength;
    std::vector<Placement> board;  // letters already on the board
    char sign;                     // dropped on (r, c)
    int r;
    int c;
    // Expected; left out where nothing is found.
    std::string rowWord{};  // rowWord, rowWordStart
    int rowWordStart = 0;
    std::string colWord{};  // columnWord, columnWordStart
    int columnWordStart = 0;
    long score = 0;
    std::string lastWords{};
};

// The cells of the words the case expects, and their letters.
std::vector<std::pair<std::pair<int, int>, char>> wordCells(const SearchCase& sc) {
    std::vector<std::pair<std::pair<int, int>, char>> cells;
    for (std::size_t k = 0; k < sc.rowWord.size(); ++k)
        cells.push_back({{sc.r, sc.rowWordStart + static_cast<int>(k)}, sc.rowWord[k]});
    for (std::size_t k = 0; k < sc.colWord.size(); ++k)
        cells.push_back({{sc.columnWordStart + static_cast<int>(k), sc.c}, sc.colWord[k]});
    return cells;
}

void PrintTo(const SearchCase& sc, std::ostream* os) {
    *os << sc.name;
}

class Search : public GameFixture, public ::testing::WithParamInterface<SearchCase> {
  protected:
    void SetUp() override {
        const SearchCase& sc = GetParam();
        start(sc.vocabulary);
        game.setMinWordLength(sc.minWordLength);
        put(sc.board);
        play(sc.sign, sc.r, sc.c);
    }
    int wordsExpected() const {
        return (GetParam().rowWord.empty() ? 0 : 1) + (GetParam().colWord.empty() ? 0 : 1);
    }
};

class WordFound : public Search {};
class NothingFound : public Search {};

TEST_P(WordFound, ScoresAndMarksTheFirstQualifyingWords) {
    const SearchCase& sc = GetParam();
    const GameState& s = game.state();
    EXPECT_EQ(s.rowWord, sc.rowWord);
    EXPECT_EQ(s.rowWordStart, sc.rowWordStart);
    EXPECT_EQ(s.columnWord, sc.colWord);
    EXPECT_EQ(s.columnWordStart, sc.columnWordStart);
    EXPECT_EQ(s.wordsFound, wordsExpected());
    EXPECT_EQ(s.score, sc.score);
    // One letter taken, one back per word and one more for two words.
    EXPECT_EQ(s.lettersUsed, 1 - wordsExpected() - (wordsExpected() == 2 ? 1 : 0));
    EXPECT_EQ(s.hand, "");
    EXPECT_EQ(s.board.at(sc.r, sc.c), sc.sign);

    EXPECT_EQ(window.textOf(TextBox::WordsCounter), std::to_string(wordsExpected()));
    EXPECT_EQ(window.textOf(TextBox::ScoreCounter), std::to_string(sc.score));
    EXPECT_EQ(window.textOf(TextBox::LastWords), sc.lastWords);
    EXPECT_EQ(window.sounds, 1);
    EXPECT_TRUE(window.timerRunning);
    EXPECT_EQ(window.enabledMask(), "000000000");

    std::set<std::pair<int, int>> marked;
    for (const auto& [cell, letter] : wordCells(sc)) {
        const Tile& t = window.tile(cell.first, cell.second);
        EXPECT_EQ(t.kind, TileKind::Marked) << cell.first << "," << cell.second;
        EXPECT_EQ(t.picture, pictureNumber(std::string(1, letter)));
        marked.insert(cell);
    }
    std::size_t markedTiles = 0;
    for (int r = 1; r <= kBoardSize; ++r)
        for (int c = 1; c <= kBoardSize; ++c)
            markedTiles += window.tile(r, c).kind == TileKind::Marked ? 1 : 0;
    EXPECT_EQ(markedTiles, marked.size()) << "only the words found are marked";
}

TEST_P(WordFound, TickClearsExactlyTheFoundWords) {
    Board expected = game.state().board;
    for (const auto& [cell, letter] : wordCells(GetParam()))
        expected.set(cell.first, cell.second, ' ');

    game.timerTick();

    for (int r = 1; r <= kBoardSize; ++r) EXPECT_EQ(row(r), expected.rowString(r)) << r;
    for (const auto& [cell, letter] : wordCells(GetParam()))
        EXPECT_EQ(window.tile(cell.first, cell.second).kind, TileKind::Empty);
    EXPECT_EQ(window.enabledMask(), "111111111");
    EXPECT_FALSE(window.timerRunning);
}

TEST_P(NothingFound, LeavesTheLetterAndEverythingElse) {
    const SearchCase& sc = GetParam();
    const GameState& s = game.state();
    EXPECT_EQ(s.rowWord, "");
    EXPECT_EQ(s.columnWord, "");
    EXPECT_EQ(s.rowWordStart, 0);
    EXPECT_EQ(s.columnWordStart, 0);
    EXPECT_EQ(s.wordsFound, 0);
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.lettersUsed, 1);
    EXPECT_EQ(s.board.at(sc.r, sc.c), sc.sign);
    EXPECT_EQ(window.tile(sc.r, sc.c).kind, TileKind::Placed);
    EXPECT_EQ(window.texts, (std::array<std::string, 3>{"0", "0", ""}));
    EXPECT_EQ(window.sounds, 0);
    EXPECT_FALSE(window.timerRunning);
    EXPECT_EQ(window.enabledMask(), "111111111");
}

const std::string kCrLf = "\r\n";
const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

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
                   "HAUS" + kCrLf + "ASK"},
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
                   "EIS" + kCrLf + "EIS"},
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

TEST_F(Clearing, OtherWordsOnTheLineStay) {
    start({"TOR", "HUT"});
    put({{1, 1, "TOR", Along::Row}, {1, 6, "HU", Along::Row}});
    play('T', 1, 8);  // forms HUT, but TOR comes first
    EXPECT_EQ(game.state().rowWord, "TOR");
    game.timerTick();
    EXPECT_EQ(row(1), "     HUT     ");
    play('Q', 1, 13);  // now HUT is the first word on the line
    EXPECT_EQ(game.state().rowWord, "HUT");
    EXPECT_EQ(game.state().rowWordStart, 6);
}

TEST_F(Clearing, HiddenButtonsStayHidden) {
    start({"HAUS"});
    game.applyLevel(1);
    put({1, 1, "HAU", Along::Row});
    play('S', 1, 4, 5);
    EXPECT_EQ(window.enabledMask(), "000000000");
    game.timerTick();
    EXPECT_EQ(window.enabledMask(), "111111111");
    EXPECT_EQ(window.visibleMask(), "010010010");
}

TEST_F(Clearing, NewLetterOutsideTheWordStaysAfterTheTick) {
    start({"BAUM"});
    put({1, 3, "BAUM", Along::Row});
    play('X', 1, 10);
    EXPECT_EQ(window.tileRow(1), "..####...X...");
    game.timerTick();
    EXPECT_EQ(window.tileRow(1), ".........X...");
    EXPECT_EQ(row(1), "         X   ");
}

TEST(MarkCell, SignWithoutLetterPictureChangesNothing) {
    RecordingWindow window;
    ScriptedRandom random;
    Game game(window, random);
    for (const char* sign : {"*", "a", "", "AB"}) {
        game.mutableState().markRow = 1;
        game.mutableState().markColumn = 1;
        game.mutableState().markSign = sign;
        game.markCell();
    }
    EXPECT_TRUE(window.log.empty());
    game.mutableState().markSign = "\xDC";
    game.markCell();
    EXPECT_EQ(window.tile(1, 1).kind, TileKind::Marked);
    EXPECT_EQ(window.tile(1, 1).picture, 29);
}

}  // namespace
}  // namespace kavrel::test
