// Taking a sign into the hand and dropping it on the board.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace kavrel::test {
namespace {

class Placing : public GameFixture {};

// Button 7 holds 'K', the seventh sign of "ABCDEFK". The letter is counted when it is picked, not
// when it is dropped, and taking one closes the settings.
TEST_F(Placing, PickTakesTheSignCountsItAndFixesTheSettings) {
    start({"HAUS"}, {}, "ABCDEFK");
    const PickOutcome pick = game->pick(7);
    EXPECT_TRUE(pick.taken);
    EXPECT_EQ(pick.sign, 'K');
    EXPECT_EQ(game->hand().sign, 'K');
    EXPECT_EQ(game->hand().button, 7);
    EXPECT_EQ(game->lettersUsed(), 1);
    EXPECT_EQ(game->view().hand, 'K');  // the pointer shows it
    EXPECT_FALSE(game->view().settingsOpen);
}

// Each pick replaces the sign in hand, and the pointer's sign maps to pictures K = 11, * = 30 and
// Ö = 28.
TEST_F(Placing, ThePointerShowsEverySignInHand) {
    start({"HAUS"}, {}, "K*\xD6");
    for (int k = 1; k <= 3; ++k) {
        game->pick(k);
        EXPECT_EQ(pictureNumber(std::string(1, game->view().hand)),
                  (std::array<int, 3>{11, 30, 28})[k - 1]);
    }
}

// Each pick counts, so two picks leave lettersUsed at 2 even though only 'Y' is dropped. Only the
// button whose sign was dropped is refilled, and draw value 42 gives 'F'.
TEST_F(Placing, SecondPickReplacesTheSignAndCountsAgain) {
    start({"HAUS"}, {}, "ABXDY");
    random.script({ScriptedRandom::forDraw(42, 55)});  // the refill gives "F"
    game->pick(3);
    game->pick(5);
    EXPECT_EQ(game->lettersUsed(), 2);
    EXPECT_EQ(game->hand().sign, 'Y');
    game->drop({1, 1}, lexicon->index());
    EXPECT_EQ(row(1)[0], 'Y');
    EXPECT_EQ(game->rack()[2], 'X');  // button 3 keeps its sign
    EXPECT_EQ(game->rack()[4], 'F');  // button 5 is refilled
    EXPECT_EQ(game->lettersUsed(), 2);
}

// Buttons 0 and 10 lie outside 1 to 9, and 1 and 3 are not offered at level 1. Because nothing is
// taken, the count stays 0 and the settings stay open.
TEST_F(Placing, PickOfAButtonNotOfferedIsRefused) {
    start({"HAUS"});
    game->setLevel(1);  // buttons 2, 5 and 8
    for (int k : {0, 1, 3, 10}) EXPECT_FALSE(game->pick(k).taken) << k;
    EXPECT_EQ(game->lettersUsed(), 0);
    EXPECT_TRUE(game->hand().empty());
    EXPECT_TRUE(game->view().settingsOpen);
}

TEST_F(Placing, LetterOnAnEmptyCellIsPlaced) {
    start({"HAUS"}, {}, "ABCB");
    const GameView before = game->view();
    // Button 4 holds the second 'B' of "ABCB". rowString is 0-based, so column 10 appears at index
    // 9.
    const DropOutcome drop = play(4, 7, 10);
    EXPECT_EQ(drop.kind, DropOutcome::Kind::Placed);
    EXPECT_EQ(drop.cell, (Cell{7, 10}));
    EXPECT_EQ(drop.sign, 'B');
    EXPECT_EQ(row(7)[9], 'B');
    EXPECT_TRUE(game->hand().empty());
    EXPECT_EQ(game->lettersUsed(), 1);
    // The player sees the tile and the arrow again; no word, so the buttons
    // stay open and the counters as they were.
    const GameView after = game->view();
    EXPECT_EQ(after.tile({7, 10}), (Tile{TileKind::Placed, 'B'}));
    EXPECT_EQ(after.hand, '\0');
    EXPECT_TRUE(after.lettersOpen);
    EXPECT_EQ(after.wordsFound, before.wordsFound);
    EXPECT_EQ(after.score, before.score);
    EXPECT_TRUE(drop.found.empty());
    EXPECT_TRUE(game->pendingClearing().empty());
}

TEST_F(Placing, EveryAcceptedDropRefillsTheButtonUsed) {
    start({"HAUS"}, {}, "ABCB");
    random.script({ScriptedRandom::forDraw(45, 55)});  // "W"
    const DropOutcome drop = play(4, 1, 1);
    // A drop uses the random source twice: one 'S' entry, then one draw 'D', which gives 'W' from
    // value 45.
    EXPECT_EQ(random.trace, "SD");
    EXPECT_EQ(drop.refilledButton, 4);
    EXPECT_EQ(game->rack()[3], 'W');
}

struct RefusedCase {
    const char* name;
    // Placed along the row from (r, c); only its first letter matters, since it lands on the
    // target cell.
    std::string cell;  // "" leaves the target empty, else the letter on it
    char hand;         // '\0' for an empty hand
    int r;
    int c;
};

void PrintTo(const RefusedCase& rc, std::ostream* os) {
    *os << rc.name;
}

class RefusedDrop : public GameFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDrop, ChangesNothing) {
    const RefusedCase& rc = GetParam();
    std::vector<Placement> board;
    if (!rc.cell.empty()) board.push_back({rc.r, rc.c, rc.cell, Along::Row});
    // With an empty hand the rack still needs a sign, so 'E' stands on button 1 but is never
    // picked.
    start({"HAUS"}, board, std::string(1, rc.hand == '\0' ? 'E' : rc.hand));
    if (rc.hand != '\0') game->pick(1);
    // The view, the count and the random trace are taken before the drop so the test can show that
    // a refused drop leaves all three unchanged.
    const GameView before = game->view();
    const int lettersUsed = game->lettersUsed();
    const std::string trace = random.trace;

    const DropOutcome drop = game->drop({rc.r, rc.c}, lexicon->index());

    EXPECT_TRUE(drop.refused());
    EXPECT_EQ(game->view(), before);
    EXPECT_EQ(game->hand().sign, rc.hand);
    EXPECT_EQ(game->lettersUsed(), lettersUsed);
    EXPECT_EQ(random.trace, trace);
}

// (2, 2) is a position without a cell. Row 14 and column 0 lie outside 1 to 13. A joker may only
// erase, so it is refused on an empty cell.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedDrop,
                         ::testing::Values(RefusedCase{"LetterOnOccupiedCell", "Q", 'B', 4, 4},
                                           RefusedCase{"JokerOnEmptyCell", "", '*', 4, 4},
                                           RefusedCase{"EmptyHandOnEmptyCell", "", '\0', 4, 4},
                                           RefusedCase{"EmptyHandOnOccupiedCell", "Q", '\0', 4, 4},
                                           RefusedCase{"PositionWithoutCell", "", 'B', 2, 2},
                                           RefusedCase{"RowOutsideTheBoard", "", 'B', 14, 1},
                                           RefusedCase{"ColumnOutsideTheBoard", "", 'B', 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Placing, RefusedDropKeepsTheSignInHandForTheNextClick) {
    start({"HAUS"}, {{1, 1, "Q", Along::Row}}, "EB");
    game->pick(2);
    EXPECT_TRUE(game->drop({1, 1}, lexicon->index()).refused());
    EXPECT_EQ(game->view().hand, 'B');
    EXPECT_FALSE(game->drop({1, 2}, lexicon->index()).refused());
    EXPECT_EQ(row(1).substr(0, 2), "QB");
}

// The found HAUS is cleared first, because a pick is refused while a word waits for clearing.
// Picking the joker counts 1, and erasing gives it back, leaving 0.
TEST_F(Placing, JokerErasesAnOccupiedCellWithoutCost) {
    start({"HAUS"}, {{1, 1, "HAU", Along::Row}, {7, 7, "Q", Along::Row}}, "S*");
    play(1, 1, 4);  // finds HAUS
    game->clearFoundWords();
    const GameView before = game->view();
    random.script({ScriptedRandom::forDraw(42, 55)});  // "F"
    game->pick(2);
    EXPECT_EQ(game->lettersUsed(), 1);

    const DropOutcome drop = game->drop({7, 7}, lexicon->index());

    EXPECT_EQ(drop.kind, DropOutcome::Kind::Erased);
    EXPECT_EQ(drop.sign, '*');
    EXPECT_EQ(row(7)[6], ' ');
    EXPECT_EQ(game->lettersUsed(), 0);
    EXPECT_EQ(game->rack()[1], 'F');
    // No search: counters and the last word keep their texts, nothing waits.
    GameView expected = before;
    expected.tiles[GameView::tileNumber({7, 7})] = Tile{};
    expected.rack[1] = 'F';
    expected.settingsOpen = false;
    EXPECT_EQ(game->view(), expected);
    EXPECT_TRUE(drop.found.empty());
}

TEST_F(Placing, JokerDropSearchesNothingEvenBesideAWord) {
    start({"HAUS"}, {{1, 1, "HAUS", Along::Row}, {1, 6, "X", Along::Row}}, "*");
    // The joker erases the X beside the word, but a joker drop runs no search, so HAUS is not
    // found even though the row still shows it.
    const DropOutcome drop = play(1, 1, 6);  // row 1 still holds HAUS
    EXPECT_TRUE(drop.found.empty());
    EXPECT_EQ(game->wordsFound(), 0);
    EXPECT_EQ(row(1), "HAUS         ");
    EXPECT_TRUE(game->pendingClearing().empty());
}

TEST_F(Placing, WhileAWordWaitsNoLetterCanBeTakenOrDropped) {
    start({"HAUS"}, {{1, 1, "HAU", Along::Row}}, "SB");
    // Dropping 'S' completes HAUS, which puts the word in pendingClearing. Until a clearing runs,
    // both the pick and the drop are refused.
    play(1, 1, 4);
    ASSERT_FALSE(game->pendingClearing().empty());
    EXPECT_FALSE(game->view().lettersOpen);
    EXPECT_TRUE(game->hand().empty());
    const GameView waiting = game->view();
    EXPECT_FALSE(game->pick(2).taken);
    EXPECT_TRUE(game->drop({7, 7}, lexicon->index()).refused());
    EXPECT_EQ(game->view(), waiting);
}

// ---- the letter budget and the end of a game --------------------------------

Position spent(int lettersUsed) {
    Position position;
    position.lettersUsed = lettersUsed;
    position.score = 321;
    position.wordsFound = 17;
    position.rack = rackOf("BS*");
    return position;
}

// The pick brings the count to 125, but the end is only decided at a drop.
TEST_F(Placing, PickPastTheBudgetDoesNotEndTheGame) {
    start({"HAUS"}, spent(124));
    game->pick(1);
    EXPECT_EQ(game->lettersUsed(), 125);
    EXPECT_FALSE(game->isOver());
}

// The pick takes the count to 125. A drop that finds no word at that count ends the game.
TEST_F(Placing, DropWithoutWordPastTheBudgetEndsTheGame) {
    start({"HAUS"}, spent(124));
    const DropOutcome drop = play(1, 7, 7);
    EXPECT_EQ(game->lettersUsed(), 125);
    ASSERT_TRUE(drop.ended);
    EXPECT_EQ(drop.ended->score, 321);
    EXPECT_EQ(drop.ended->wordsFound, 17);
    EXPECT_TRUE(game->isOver());
    EXPECT_FALSE(game->view().lettersOpen) << "the buttons close with the end";
    EXPECT_EQ(game->view().hand, '\0');
    EXPECT_EQ(row(7)[6], 'B') << "the board stays as it was";
}

// The pick makes 125, and finding HAUS gives one letter back, leaving 124, so the game goes on.
TEST_F(Placing, WordGivesTheLetterBackAndTheGameGoesOn) {
    Position position = spent(124);
    position.board = boardWith({{1, 1, "HAU", Along::Row}});
    start({"HAUS"}, position);
    const DropOutcome drop = play(2, 1, 4);
    EXPECT_EQ(game->lettersUsed(), 124);
    EXPECT_EQ(drop.lettersBack, 1);
    EXPECT_FALSE(drop.ended);
    EXPECT_FALSE(game->isOver());
}

// The joker erases Q: the pick makes 125, and the erase gives the letter back, leaving 124.
TEST_F(Placing, UsedJokerAtTheLimitDoesNotEndTheGame) {
    Position position = spent(124);
    position.board = boardWith({{1, 1, "Q", Along::Row}});
    start({"HAUS"}, position);
    const DropOutcome drop = play(3, 1, 1);
    EXPECT_EQ(game->lettersUsed(), 124);
    EXPECT_FALSE(drop.ended);
}

// The game ends even after a find once the count stays at 126. The four HAUS tiles still show as
// marked ('#') in the final view.
TEST_F(Placing, EndOfGameAfterAFindStillShowsTheWord) {
    Position position = spent(126);
    position.board = boardWith({{1, 1, "HAU", Along::Row}});
    start({"HAUS"}, position);
    const DropOutcome drop = play(2, 1, 4);  // 127, one back: 126
    EXPECT_EQ(game->lettersUsed(), 126);
    ASSERT_TRUE(drop.ended);
    EXPECT_EQ(drop.ended->score, 321 + 16);
    EXPECT_EQ(drop.found.size(), 1u);
    EXPECT_EQ(tileRow(1), "####.........");
}

}  // namespace
}  // namespace kavrel::test
