/*
 * Checks the board's shape, its character model and the mapping between signs and picture numbers.
 * Board::hasCell decides which of the 13 by 13 positions are real cells, while the model stores a
 * character at every position, so set, at and clear work everywhere and rowString and columnString
 * always give 13 characters. pictureNumber and signOfPicture convert between a one-character sign
 * and a picture number from 1 to 30, with 0 and '\0' for anything outside that.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Board.h"
#include "game/Signs.h"

namespace kavrel {
namespace {

// Five full rows of 13 plus five full columns less the five crossings already counted: 5 × 13 + 5
// × 8 = 105.
TEST(Board, HasExactly105Cells) {
    int cells = 0;
    for (int r = 1; r <= kBoardSize; ++r)
        for (int c = 1; c <= kBoardSize; ++c) cells += Board::hasCell(r, c) ? 1 : 0;
    EXPECT_EQ(cells, kCellCount);
    EXPECT_EQ(cells, 105);
}

TEST(Board, CellsLieOnTheFiveFullRowsAndColumns) {
    EXPECT_TRUE(Board::hasCell(1, 1));
    EXPECT_TRUE(Board::hasCell(13, 13));
    EXPECT_TRUE(Board::hasCell(1, 2));  // full row A
    EXPECT_TRUE(Board::hasCell(2, 4));  // full column 4
    EXPECT_TRUE(Board::hasCell(12, 10));
    EXPECT_FALSE(Board::hasCell(2, 2));
    EXPECT_FALSE(Board::hasCell(2, 3));
    EXPECT_FALSE(Board::hasCell(3, 5));
    EXPECT_FALSE(Board::hasCell(12, 12));
}

TEST(Board, StartsBlankAndClearsAll169Elements) {
    Board board;
    const std::string blank(kBoardSize, ' ');
    for (int i = 1; i <= kBoardSize; ++i) {
        EXPECT_EQ(board.rowString(i), blank);
        EXPECT_EQ(board.columnString(i), blank);
    }
    board.set(2, 2, 'X');  // a position without a cell: the model still has it
    board.set(7, 13, 'Y');
    board.clear();
    EXPECT_EQ(board.at(2, 2), ' ');
    EXPECT_EQ(board.at(7, 13), ' ');
}

TEST(Board, LineStringsReadRowsLeftToRightAndColumnsTopToBottom) {
    Board board;
    board.set(4, 1, 'H');
    board.set(4, 2, 'A');
    board.set(4, 13, 'Z');
    board.set(4, 4, 'S');
    board.set(1, 4, 'T');
    board.set(13, 4, '\xDC');
    // Column 1 lands at index 0, so column c is at index c − 1, and unset positions read as
    // blanks.
    EXPECT_EQ(board.rowString(4), "HA S        Z");
    EXPECT_EQ(board.columnString(4), "T  S        \xDC");
    EXPECT_EQ(board.rowString(4).size(), 13u);
}

struct PictureCase {
    std::string sign;
    int picture;
};

void PrintTo(const PictureCase& pc, std::ostream* os) {
    *os << "sign of " << pc.sign.size() << " bytes";
}

class PictureNumberTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureNumberTest, GivesThePictureNumberOrNone) {
    EXPECT_EQ(pictureNumber(GetParam().sign), GetParam().picture) << GetParam().sign;
}

// '@' and '[' lie just before 'A' and just after 'Z' in ASCII, so they probe both ends of the
// letter range. Lowercase letters, ß, ä, a blank, an empty sign and a two-character sign all give
// 0.
INSTANTIATE_TEST_SUITE_P(
    Signs, PictureNumberTest,
    ::testing::Values(PictureCase{"A", 1}, PictureCase{"M", 13}, PictureCase{"Z", 26},
                      PictureCase{"\xC4", 27}, PictureCase{"\xD6", 28}, PictureCase{"\xDC", 29},
                      PictureCase{"*", 30}, PictureCase{"a", 0}, PictureCase{"\xDF", 0},  // ß
                      PictureCase{"\xE4", 0},                                             // ä
                      PictureCase{"", 0}, PictureCase{" ", 0}, PictureCase{"AB", 0},
                      PictureCase{"@", 0}, PictureCase{"[", 0}));

TEST(Signs, PictureNumbersRoundTrip) {
    for (int n = 1; n <= kJokerPicture; ++n)
        EXPECT_EQ(pictureNumber(std::string(1, signOfPicture(n))), n) << n;
    EXPECT_EQ(signOfPicture(0), '\0');
    EXPECT_EQ(signOfPicture(31), '\0');
}

}  // namespace
}  // namespace kavrel
