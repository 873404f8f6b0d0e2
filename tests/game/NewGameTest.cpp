// New game in the middle of a game and after its end, and the clearing that
// is still pending when a game ends or a new one begins.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace kavrel::test {
namespace {

class NewGame : public GameFixture {
  protected:
    void start(const std::vector<Placement>& board, std::string_view rack, int lettersUsed = 0) {
        Position position;
        position.board = boardWith(board);
        position.rack = rackOf(rack);
        position.lettersUsed = lettersUsed;
        GameFixture::start({"HAUS"}, position);
        game->setMinWordLength(4);
        game->setLevel(2);
    }
    void expectFreshGame() {
        for (int r = 1; r <= kBoardSize; ++r) EXPECT_EQ(row(r), std::string(13, ' ')) << r;
        EXPECT_EQ(game->score(), 0);
        EXPECT_EQ(game->wordsFound(), 0);
        EXPECT_EQ(game->lettersUsed(), 0);
        EXPECT_EQ(game->milestonesRewarded(), (std::array<bool, 3>{}));
        EXPECT_FALSE(game->isOver());
        EXPECT_TRUE(game->pendingClearing().empty());
        EXPECT_TRUE(game->hand().empty());
        const GameView screen = game->view();
        for (const Tile& tile : screen.tiles) EXPECT_EQ(tile.kind, TileKind::Empty);
        EXPECT_EQ(screen.wordsFound, 0);
        EXPECT_EQ(screen.score, 0);
        EXPECT_TRUE(screen.lastWords.empty());
        EXPECT_TRUE(screen.lettersOpen);
        EXPECT_TRUE(screen.settingsOpen);
        EXPECT_EQ(screen.hand, '\0');
        // Settings of the player outlive the game.
        EXPECT_EQ(game->minWordLength(), 4);
        EXPECT_EQ(game->levelFactor(), 2);
        EXPECT_EQ(visibleMask(), "110110110");
        EXPECT_EQ(screen.level, 2);
    }
};

TEST_F(NewGame, MidGameEmptiesBoardAndCountersAndDealsNineLetters) {
    start({{1, 1, "HAU", Along::Row}}, "BS");
    play(1, 4, 4);
    play(2, 1, 4);  // finds HAUS
    random.trace.clear();
    random.script({ScriptedRandom::forDraw(45, 55)});  // "W"

    game->newGame();

    expectFreshGame();
    EXPECT_EQ(random.trace, "SDDDDDDDDD");
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(game->rack()[k - 1], 'W') << k;
}

TEST_F(NewGame, AfterTheEndOfAGameOpensTheButtonsForANewOne) {
    start({}, "B", 124);
    ASSERT_TRUE(play(1, 7, 7).ended);
    ASSERT_FALSE(game->view().lettersOpen);

    game->newGame();
    expectFreshGame();

    // The new game runs to its own end: 125 letters taken, one dropped.
    for (int taken = 0; taken < 125; ++taken) game->pick(1);
    EXPECT_TRUE(play(1, 1, 1).ended);
}

TEST_F(NewGame, DropsAPendingClearing) {
    start({{1, 1, "HAU", Along::Row}, {7, 7, "QX", Along::Column}}, "SHA");
    ASSERT_FALSE(play(1, 1, 4).found.empty());
    game->newGame();
    expectFreshGame();

    // A tick already on its way must not touch the new board.
    play(1, 1, 1);
    play(2, 1, 2);
    const ClearOutcome clear = game->clearFoundWords();
    EXPECT_TRUE(clear.cleared.empty());
    EXPECT_EQ(row(1).substr(0, 2), "EE");
    EXPECT_EQ(tileRow(1).substr(0, 2), "EE");
}

TEST_F(NewGame, EmptiesTheHand) {
    start({}, "B");
    game->pick(1);
    game->newGame();
    EXPECT_TRUE(game->hand().empty());
    EXPECT_EQ(game->lettersUsed(), 0);
    EXPECT_TRUE(game->drop({1, 1}, lexicon->index()).refused())
        << "a letter of the old game is not dropped for free";
    EXPECT_EQ(row(1)[0], ' ');
    EXPECT_EQ(game->lettersUsed(), 0);
}

TEST_F(NewGame, TickAfterTheEndClearsTheWordButLeavesTheButtonsClosed) {
    start({{1, 1, "HAU", Along::Row}}, "S", 125);
    const DropOutcome drop = play(1, 1, 4);  // finds HAUS, then ends the game: 126 - 1 = 125
    ASSERT_TRUE(drop.ended);
    ASSERT_FALSE(game->pendingClearing().empty());

    const ClearOutcome clear = game->clearFoundWords();

    EXPECT_EQ(row(1).substr(0, 4), "    ");
    EXPECT_EQ(tileRow(1).substr(0, 4), "....");
    EXPECT_FALSE(clear.lettersOpen);
    EXPECT_FALSE(game->view().lettersOpen);
    EXPECT_TRUE(game->isOver());
}

}  // namespace
}  // namespace kavrel::test
