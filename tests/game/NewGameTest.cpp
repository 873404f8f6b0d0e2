// New game in the middle of a game and after its end, and the clearing that
// is still pending when a game ends or a new one begins.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace kavrel::test {
namespace {

class NewGame : public GameFixture {
  protected:
    void SetUp() override {
        start({"HAUS"});
        game.setMinWordLength(4);
        game.applyLevel(2);
    }
    // A word found and waiting to be cleared, some letters beside it.
    void playUntilAWordWaits() {
        put({{1, 1, "HAU", Along::Row}, {7, 7, "QX", Along::Column}});
        play('S', 1, 4);
        ASSERT_TRUE(window.timerRunning);
    }
    void expectFreshGame() {
        const GameState& s = game.state();
        for (int r = 1; r <= kBoardSize; ++r) {
            EXPECT_EQ(row(r), std::string(13, ' ')) << r;
            for (int c = 1; c <= kBoardSize; ++c)
                EXPECT_EQ(window.tile(r, c).kind, TileKind::Empty) << r << "," << c;
        }
        EXPECT_EQ(s.score, 0);
        EXPECT_EQ(s.wordsFound, 0);
        EXPECT_EQ(s.lettersUsed, 0);
        EXPECT_FALSE(s.milestone500Rewarded || s.milestone1000Rewarded || s.milestone1500Rewarded);
        EXPECT_EQ(window.texts, (std::array<std::string, 3>{"0", "0", ""}));
        EXPECT_EQ(window.enabledMask(), "111111111");
        EXPECT_TRUE(window.settingsEnabled);
        EXPECT_EQ(window.pointer, PointerKind::Arrow);
        EXPECT_EQ(window.tilesWithoutCell, 0);
        // Settings of the player outlive the game.
        EXPECT_EQ(s.minWordLength, 4);
        EXPECT_EQ(s.levelFactor, 2);
        EXPECT_EQ(window.visibleMask(), "110110110");
        EXPECT_EQ(window.levelChecked, 2);
    }
};

TEST_F(NewGame, MidGameEmptiesBoardAndCountersAndDealsNineLetters) {
    play('B', 4, 4);
    st().score = 777;
    st().milestone500Rewarded = true;
    window.texts[2] = "ALT";
    random.trace.clear();
    random.script({ScriptedRandom::forDraw(45, 55)});  // "W"

    game.newGame();

    expectFreshGame();
    EXPECT_EQ(random.trace, "SDDDDDDDDD");
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(window.captions[k - 1], "W") << k;
}

TEST_F(NewGame, StepsComeInTheirOrder) {
    window.log.clear();
    game.newGame();
    EXPECT_EQ(window.log.front(), "timer stop");
    const auto tiles = window.find("tile");
    const auto enable = window.find("enable");
    const auto settings = window.find("settings");
    const auto text1 = window.find("text 1");
    const auto lastWords = window.find("text 3");
    const auto pointer = window.find("pointer");
    const auto deal = window.find("caption");
    EXPECT_LT(tiles, enable);
    EXPECT_LT(enable, settings);
    EXPECT_LT(settings, text1);
    EXPECT_LT(text1, lastWords);
    EXPECT_LT(lastWords, pointer);
    EXPECT_LT(pointer, deal);
    EXPECT_EQ(window.find("tile", enable), window.log.size());
    EXPECT_EQ(window.count("tile"), 105u);
    // The tiles go column by column, rows A to M within each column.
    EXPECT_EQ(window.log[tiles], "tile 1 1 Empty 0");
    EXPECT_EQ(window.log[tiles + 1], "tile 2 1 Empty 0");
}

TEST_F(NewGame, AfterTheEndOfAGameOpensTheButtonsForANewOne) {
    st().lettersUsed = 124;
    play('B', 7, 7);
    ASSERT_EQ(window.results.size(), 1u);
    ASSERT_EQ(window.enabledMask(), "000000000");

    game.newGame();
    expectFreshGame();
    EXPECT_FALSE(game.state().gameOver);

    // The new game runs to its own end, recorded once more.
    st().lettersUsed = 124;
    play('C', 1, 1);
    EXPECT_EQ(window.results.size(), 2u);
}

// ---- a clearing that is still pending ---------------------------------------

TEST_F(NewGame, StopsAPendingClearing) {
    playUntilAWordWaits();
    game.newGame();
    EXPECT_FALSE(window.timerRunning);
    expectFreshGame();

    // A tick already on its way must not touch the new board.
    play('H', 1, 1);
    play('A', 1, 2);
    game.timerTick();
    EXPECT_EQ(row(1).substr(0, 2), "HA");
    EXPECT_EQ(window.tileRow(1).substr(0, 2), "HA");
}

TEST_F(NewGame, EmptiesTheHand) {
    window.captions[0] = "B";
    game.pick(1);
    game.newGame();
    EXPECT_EQ(game.state().hand, "");
    EXPECT_EQ(game.state().lettersUsed, 0);
    game.drop(1, 1);
    EXPECT_EQ(row(1)[0], ' ') << "a letter of the old game is not dropped for free";
    EXPECT_EQ(game.state().lettersUsed, 0);
}

class PendingClearingAtTheEnd : public GameFixture {
  protected:
    void SetUp() override {
        start({"HAUS"});
        st().lettersUsed = 125;
        put({1, 1, "HAU", Along::Row});
    }
};

TEST_F(PendingClearingAtTheEnd, TickClearsTheWordButLeavesTheButtonsClosed) {
    play('S', 1, 4);  // finds HAUS, then ends the game: 126 - 1 = 125
    ASSERT_EQ(window.results.size(), 1u);
    ASSERT_TRUE(window.timerRunning);

    game.timerTick();

    EXPECT_EQ(row(1).substr(0, 4), "    ");
    EXPECT_EQ(window.tileRow(1).substr(0, 4), "....");
    EXPECT_FALSE(window.timerRunning);
    EXPECT_EQ(window.enabledMask(), "000000000");
}

TEST_F(PendingClearingAtTheEnd, TickWhileTheEndOfGameDialogIsOpen) {
    std::string buttonsAfterTick;
    window.onRecordResult = [&] {
        game.timerTick();
        buttonsAfterTick = window.enabledMask();
    };
    play('S', 1, 4);
    EXPECT_EQ(buttonsAfterTick, "000000000");
    EXPECT_EQ(window.enabledMask(), "000000000");
    EXPECT_EQ(row(1).substr(0, 4), "    ");
    EXPECT_EQ(window.results.size(), 1u) << "the game ends once";
}

}  // namespace
}  // namespace kavrel::test
