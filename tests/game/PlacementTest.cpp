// Taking a sign into the hand and dropping it on the board.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace kavrel::test {
namespace {

class Placing : public GameFixture {
  protected:
    void SetUp() override { start({"HAUS"}); }
};

TEST_F(Placing, PickTakesTheCaptionCountsItAndLocksTheSettings) {
    window.captions[6] = "K";
    game.pick(7);
    EXPECT_EQ(game.state().hand, "K");
    EXPECT_EQ(game.state().pickedButton, 7);
    EXPECT_EQ(game.state().lettersUsed, 1);
    EXPECT_EQ(window.pointer, PointerKind::Sign);
    EXPECT_EQ(window.pointerPicture, 11);
    EXPECT_FALSE(window.settingsEnabled);
}

TEST_F(Placing, PickOfTheJokerShowsItsCursorPicture) {
    window.captions[4] = "*";
    game.pick(5);
    EXPECT_EQ(game.state().hand, "*");
    EXPECT_EQ(window.pointerPicture, 30);
}

TEST_F(Placing, PickOfAnUmlautShowsItsCursorPicture) {
    window.captions[0] = "\xD6";
    game.pick(1);
    EXPECT_EQ(window.pointerPicture, 28);
}

TEST_F(Placing, SecondPickReplacesTheSignAndCountsAgain) {
    window.captions[2] = "X";
    window.captions[4] = "Y";
    random.script({ScriptedRandom::forDraw(42, 55)});  // the redraw gives "F"
    game.pick(3);
    game.pick(5);
    EXPECT_EQ(game.state().lettersUsed, 2);
    EXPECT_EQ(game.state().hand, "Y");
    game.drop(1, 1);
    EXPECT_EQ(row(1)[0], 'Y');
    EXPECT_EQ(window.captions[2], "X");  // button 3 keeps its sign
    EXPECT_EQ(window.captions[4], "F");  // button 5 is refilled
    EXPECT_EQ(game.state().lettersUsed, 2);
}

TEST_F(Placing, PickAloneLocksTheSettingsForTheGame) {
    game.pick(2);
    EXPECT_FALSE(window.settingsEnabled);
    game.drop(1, 1);
    EXPECT_FALSE(window.settingsEnabled);
}

TEST_F(Placing, PickOutsideTheNineButtonsIsIgnored) {
    window.log.clear();
    game.pick(0);
    game.pick(10);
    EXPECT_EQ(game.state().lettersUsed, 0);
    EXPECT_TRUE(window.log.empty());
}

TEST_F(Placing, LetterOnAnEmptyCellIsPlaced) {
    window.captions[3] = "B";
    game.pick(4);
    window.log.clear();
    game.drop(7, 10);
    EXPECT_EQ(game.state().dropRow, 7);
    EXPECT_EQ(game.state().dropColumn, 10);
    EXPECT_EQ(row(7)[9], 'B');
    EXPECT_EQ(window.tile(7, 10).kind, TileKind::Placed);
    EXPECT_EQ(window.tile(7, 10).picture, 2);
    EXPECT_EQ(game.state().hand, "");
    EXPECT_EQ(game.state().lettersUsed, 1);
    // The hourglass covers the drop; the arrow ends it.
    EXPECT_EQ(window.log.front(), "pointer Hourglass");
    EXPECT_EQ(window.log.back(), "pointer Arrow");
    EXPECT_EQ(window.pointer, PointerKind::Arrow);
    // No word: buttons stay open, no timer, no sound, counters untouched.
    EXPECT_EQ(window.enabledMask(), "111111111");
    EXPECT_FALSE(window.timerRunning);
    EXPECT_EQ(window.sounds, 0);
    EXPECT_EQ(window.textOf(TextBox::WordsCounter), "0");
}

TEST_F(Placing, EveryAcceptedDropRedrawsTheButtonUsed) {
    random.script({ScriptedRandom::forDraw(45, 55)});  // "W"
    random.trace.clear();
    play('B', 1, 1, 4);
    EXPECT_EQ(random.trace, "SD");
    EXPECT_EQ(window.captions[3], "W");
}

struct RefusedCase {
    const char* name;
    std::string cell;  // "" leaves the target empty, else the letter on it
    std::string hand;  // "" for an empty hand
    int r;
    int c;
};

void PrintTo(const RefusedCase& rc, std::ostream* os) {
    *os << rc.name;
}

class RefusedDrop : public GameFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDrop, ChangesNothing) {
    start({"HAUS"});
    const RefusedCase& rc = GetParam();
    if (!rc.cell.empty()) put({rc.r, rc.c, rc.cell, Along::Row});
    if (!rc.hand.empty()) {
        window.captions[1] = rc.hand;
        game.pick(2);
    }
    const GameState before = game.state();
    const auto logSize = window.log.size();
    const std::string trace = random.trace;

    game.drop(rc.r, rc.c);

    const GameState& after = game.state();
    for (int r = 1; r <= kBoardSize; ++r)
        EXPECT_EQ(after.board.rowString(r), before.board.rowString(r));
    EXPECT_EQ(after.hand, before.hand);
    EXPECT_EQ(after.lettersUsed, before.lettersUsed);
    EXPECT_EQ(after.dropRow, before.dropRow);
    EXPECT_EQ(after.dropColumn, before.dropColumn);
    EXPECT_EQ(window.log.size(), logSize) << window.log.back();
    EXPECT_EQ(random.trace, trace);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedDrop,
                         ::testing::Values(RefusedCase{"LetterOnOccupiedCell", "Q", "B", 4, 4},
                                           RefusedCase{"JokerOnEmptyCell", "", "*", 4, 4},
                                           RefusedCase{"EmptyHandOnEmptyCell", "", "", 4, 4},
                                           RefusedCase{"EmptyHandOnOccupiedCell", "Q", "", 4, 4},
                                           RefusedCase{"PositionWithoutCell", "", "B", 2, 2},
                                           RefusedCase{"RowOutsideTheBoard", "", "B", 14, 1},
                                           RefusedCase{"ColumnOutsideTheBoard", "", "B", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Placing, RefusedDropKeepsTheSignInHandForTheNextClick) {
    put({1, 1, "Q", Along::Row});
    window.captions[1] = "B";
    game.pick(2);
    game.drop(1, 1);
    EXPECT_EQ(window.pointer, PointerKind::Sign);
    game.drop(1, 2);
    EXPECT_EQ(row(1).substr(0, 2), "QB");
}

TEST_F(Placing, JokerErasesAnOccupiedCellWithoutCost) {
    put({1, 1, "HAU", Along::Row});
    window.texts = {"7", "99", "ALT"};
    random.script({ScriptedRandom::forDraw(42, 55)});  // "F"
    window.captions[4] = "*";
    game.pick(5);
    EXPECT_EQ(game.state().lettersUsed, 1);
    game.drop(1, 3);

    EXPECT_EQ(row(1).substr(0, 4), "HA  ");
    EXPECT_EQ(window.tile(1, 3).kind, TileKind::Empty);
    EXPECT_EQ(game.state().lettersUsed, 0);
    EXPECT_EQ(window.captions[4], "F");
    EXPECT_EQ(window.pointer, PointerKind::Arrow);
    EXPECT_EQ(game.state().hand, "");
    // No search: counters and last word keep their texts, nothing waits.
    EXPECT_EQ(window.texts, (std::array<std::string, 3>{"7", "99", "ALT"}));
    EXPECT_EQ(window.sounds, 0);
    EXPECT_FALSE(window.timerRunning);
    EXPECT_EQ(window.enabledMask(), "111111111");
}

TEST_F(Placing, JokerDropSearchesNothingEvenBesideAWord) {
    put({1, 1, "HAUS", Along::Row});
    put({1, 6, "X", Along::Row});
    window.captions[0] = "*";
    game.pick(1);
    game.drop(1, 6);  // row 1 still holds HAUS, but a joker drop searches nothing
    EXPECT_EQ(game.state().wordsFound, 0);
    EXPECT_EQ(game.state().rowWord, "");
    EXPECT_EQ(game.state().columnWord, "");
    EXPECT_EQ(row(1), "HAUS         ");
    EXPECT_FALSE(window.timerRunning);
}

TEST_F(Placing, ClickWhileAWordWaitsDoesNothing) {
    put({1, 1, "HAU", Along::Row});
    play('S', 1, 4);
    ASSERT_TRUE(window.timerRunning);
    EXPECT_EQ(window.enabledMask(), "000000000");
    EXPECT_EQ(game.state().hand, "");
    const auto logSize = window.log.size();
    game.drop(7, 7);
    EXPECT_EQ(window.log.size(), logSize);
}

// ---- the letter budget and the end of a game --------------------------------

TEST_F(Placing, PickPastTheBudgetDoesNotEndTheGame) {
    st().lettersUsed = 124;
    game.pick(1);
    EXPECT_EQ(game.state().lettersUsed, 125);
    EXPECT_TRUE(window.results.empty());
}

TEST_F(Placing, DropWithoutWordPastTheBudgetEndsTheGame) {
    st().lettersUsed = 124;
    st().score = 321;
    st().wordsFound = 17;
    std::string buttonsAtResult;
    window.onRecordResult = [&] { buttonsAtResult = window.enabledMask(); };
    play('B', 7, 7);
    EXPECT_EQ(game.state().lettersUsed, 125);
    ASSERT_EQ(window.results.size(), 1u);
    EXPECT_EQ(window.results[0], (std::pair<long, long>{321, 17}));
    EXPECT_EQ(buttonsAtResult, "000000000") << "buttons close before the result is recorded";
    EXPECT_TRUE(game.state().gameOver);
    EXPECT_EQ(window.pointer, PointerKind::Arrow);
    EXPECT_EQ(row(7)[6], 'B') << "the board stays as it was";
}

TEST_F(Placing, WordGivesTheLetterBackAndTheGameGoesOn) {
    st().lettersUsed = 124;
    put({1, 1, "HAU", Along::Row});
    play('S', 1, 4);
    EXPECT_EQ(game.state().lettersUsed, 124);
    EXPECT_TRUE(window.results.empty());
    EXPECT_FALSE(game.state().gameOver);
}

TEST_F(Placing, UsedJokerAtTheLimitDoesNotEndTheGame) {
    st().lettersUsed = 124;
    put({1, 1, "Q", Along::Row});
    play('*', 1, 1);
    EXPECT_EQ(game.state().lettersUsed, 124);
    EXPECT_TRUE(window.results.empty());
}

TEST_F(Placing, EndOfGameAfterAFindStillShowsTheWord) {
    st().lettersUsed = 126;
    put({1, 1, "HAU", Along::Row});
    play('S', 1, 4);  // 127, one back: 126
    EXPECT_EQ(game.state().lettersUsed, 126);
    EXPECT_EQ(window.results.size(), 1u);
    EXPECT_TRUE(window.timerRunning);
    EXPECT_EQ(window.tileRow(1), "####.........");
}

}  // namespace
}  // namespace kavrel::test
