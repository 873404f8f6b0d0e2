// A session played without a window: the clearing on its schedule, the
// search index made ready before a move, the news of every change, and a
// whole game from the first letter to its Top 10 entry.

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ScriptedRandom.h"
#include "SessionDriver.h"
#include "WordLists.h"
#include "game/Signs.h"
#include "session/Session.h"
#include "topten/TopTen.h"

namespace kavrel::test {
namespace {

using std::chrono::milliseconds;

// Session and driver are optionals, so each test builds them in start() with its own vocabulary,
// board and rack; the driver is made after the session it drives and copies that session's first
// view.
class SessionTest : public ::testing::Test {
  protected:
    // A German session on `words` from a board and a rack; the index is built
    // unless `indexReady` is false.
    void start(const std::vector<std::string>& words, const std::vector<Placement>& board = {},
               std::string_view rack = "", bool indexReady = true) {
        Position position;
        position.board = boardWith(board);
        if (!rack.empty()) position.rack = rackOf(rack);
        auto lexicon = std::make_unique<Lexicon>(vocabularyOf(words));
        // With the index built here, moves answer at once; without it a drop or addWord replies
        // waitForIndex, which the driver settles through awaitIndex.
        if (indexReady) lexicon->index();
        session.emplace(Language::German, random, std::move(lexicon), position);
        driver.emplace(*session);
    }
    // Takes letter button `button` and drops it at `cell`. The reference returned is the driver's
    // copy of the drop's reply and holds only until the driver's next perform.
    const Reply& play(int button, Cell cell) {
        driver->perform(session->take(button));
        return driver->perform(session->drop(cell));
    }
    const GameView& view() const { return driver->view; }

    ScriptedRandom random;
    std::optional<Session> session;
    std::optional<SessionDriver> driver;
};

// ---- the clearing and its schedule -----------------------------------------

TEST_F(SessionTest, FoundWordIsClearedByTheTickAfterTheDelay) {
    // HAU fills row 1, columns 1 to 3, and the rack holds only S, so dropping button 1 at (1, 4)
    // completes HAUS.
    start({"HAUS"}, {{1, 1, "HAU", Along::Row}}, "S");
    play(1, {1, 4});
    EXPECT_EQ(driver->chimes, 1);
    ASSERT_TRUE(driver->tickDue);
    EXPECT_EQ(view().tile({1, 4}).kind, TileKind::Marked);
    EXPECT_FALSE(view().lettersOpen);

    // One millisecond short: tickDue is the start time plus kClearingDelay, so wait() does not
    // reach it yet; the next millisecond does and performs the clearing tick.
    driver->wait(kClearingDelay - milliseconds(1));
    EXPECT_EQ(view().tile({1, 4}).kind, TileKind::Marked) << "not before the delay";
    driver->wait(milliseconds(1));
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(view().tile({1, c}).kind, TileKind::Empty);
    EXPECT_TRUE(view().lettersOpen);
    EXPECT_FALSE(driver->tickDue);
}

// The clearing's news says how many words went: a player who heard two found
// hears both cleared.
TEST_F(SessionTest, ClearingTellsHowManyWordsWent) {
    // EE runs down column 4 from row 2, so S at (1, 4) ends both HAUS along the row and SEE down
    // the column, a double find.
    start({"HAUS", "SEE"}, {{1, 1, "HAU", Along::Row}, {2, 4, "EE", Along::Column}}, "S");
    play(1, {1, 4});
    // The news of play() is LetterTaken, LetterPlaced, WordsFound, so index 2 holds the words
    // found.
    ASSERT_EQ(std::get<news::WordsFound>(driver->takeNews().at(2)).words.size(), 2U);
    driver->wait(kClearingDelay);
    const auto told = driver->takeNews();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(std::get<news::ClearingEnded>(told[0]).words, 2);
}

TEST_F(SessionTest, NewGameStopsAPendingClearing) {
    start({"HAUS"}, {{1, 1, "HAU", Along::Row}}, "S");
    play(1, {1, 4});
    // tickDue was set, and only a Stop order in this reply or a performed tick resets it.
    driver->perform(session->newGame());
    EXPECT_FALSE(driver->tickDue) << "a tick would blank cells of the new board";
    EXPECT_TRUE(view().lettersOpen);
    EXPECT_TRUE(view().lastWords.empty());
}

TEST_F(SessionTest, TickAfterTheEndClearsButKeepsTheLettersClosed) {
    start({"HAUS"}, {{1, 1, "HAU", Along::Row}}, "S");
    // Past the budget even after the word gives its letter back.
    for (int i = 0; i < kLetterBudget + 2; ++i) session->take(1);
    // The takes above bypass the driver, so only this drop's reply and the later tick are
    // performed.
    const Reply& end = driver->perform(session->drop({1, 4}));
    ASSERT_TRUE(end.effects.endOfGame);
    EXPECT_EQ(end.effects.endOfGame->wordsFound, 1);
    // The clearing pending at the end still runs; it blanks the word but must not reopen the rack
    // or report the end again.
    driver->wait(kClearingDelay);
    EXPECT_EQ(view().tile({1, 4}).kind, TileKind::Empty);
    EXPECT_FALSE(view().lettersOpen) << "the same game must not end twice";
    EXPECT_EQ(driver->results.size(), 1U);
}

// ---- the search index, ready before any move --------------------------------

TEST_F(SessionTest, DropBeforeTheIndexWaitsAndChangesNothingUntilItIsReady) {
    start({"HAUS"}, {{1, 1, "HAU", Along::Row}}, "S", /*indexReady=*/false);
    driver->perform(session->take(1));
    const GameView before = session->view();
    // Called directly rather than through the driver, so the waiting reply can be inspected before
    // awaitIndex makes the move.
    const Reply waiting = session->drop({1, 4});
    EXPECT_TRUE(waiting.effects.waitForIndex);
    EXPECT_EQ(waiting.view, before) << "no half-made move";
    EXPECT_TRUE(waiting.effects.news.empty());

    const Reply& made = driver->perform(session->awaitIndex());
    EXPECT_EQ(made.view.tile({1, 4}), (Tile{TileKind::Marked, 'S'}));
    // 16 is 4 * 4 for the four letters of HAUS, at a level factor of 1.
    EXPECT_EQ(made.view.score, 16);
}

TEST_F(SessionTest, AddingAWordAsksOnlyOnceTheIndexCanAnswer) {
    start({"HAUS"}, {}, "", /*indexReady=*/false);
    const Reply& asked = driver->perform(session->addWord());
    // perform() saw waitForIndex, counted one wait and took awaitIndex's reply instead, which
    // carries the request for the new word.
    EXPECT_EQ(driver->waits, 1);
    EXPECT_TRUE(asked.effects.askForNewWord);
    EXPECT_TRUE(session->knows("HAUS"));
    EXPECT_FALSE(session->knows("MAUS"));
}

TEST_F(SessionTest, BuiltIndexIsTakenWithoutAWait) {
    start({"HAUS"}, {}, "", /*indexReady=*/false);
    std::promise<void> built;
    // The callback only signals that the background build is done; indexBuilt then takes the index
    // in, so the later drop needs no wait even with nothing in hand.
    session->buildIndexInBackground([&built] { built.set_value(); });
    built.get_future().wait();
    EXPECT_FALSE(driver->perform(session->indexBuilt()).effects.vocabularyFailed);
    EXPECT_FALSE(session->drop({1, 1}).effects.waitForIndex);
}

// ---- the news of every change -----------------------------------------------

template <class T>
bool is(const News& news) {
    return std::holds_alternative<T>(news);
}

TEST_F(SessionTest, EveryChangeIsNewsInTheOrderItHappened) {
    // The rack S, K, * sits on buttons 1 to 3; X blocks (7, 7) for a refused drop, and HAU waits
    // in row 1 for the closing find.
    start({"HAUS"}, {{1, 1, "HAU", Along::Row}, {7, 7, "X", Along::Row}}, "SK*");

    // Q is not on the rack, so nothing is taken and the only news is why.
    driver->perform(session->takeSign('Q'));
    auto told = driver->takeNews();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(std::get<news::NothingTaken>(told[0]).why, news::NothingTaken::Why::NotOnRack);

    driver->perform(session->drop({2, 2}));
    told = driver->takeNews();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(std::get<news::DropRefused>(told[0]).why, news::DropRefused::Why::NothingInHand);

    driver->perform(session->takeSign('K'));
    driver->perform(session->drop({7, 7}));
    // The drop refused on X keeps K in hand, so the drop beside it places the K.
    driver->perform(session->drop({7, 8}));
    told = driver->takeNews();
    ASSERT_EQ(told.size(), 3U);
    EXPECT_EQ(std::get<news::LetterTaken>(told[0]).button, 2);
    EXPECT_EQ(std::get<news::DropRefused>(told[1]).why, news::DropRefused::Why::CellTaken);
    EXPECT_EQ(std::get<news::LetterPlaced>(told[2]).cell, (Cell{7, 8}));

    // The joker on button 3 is dropped on the K just placed and erases it.
    driver->perform(session->take(3));
    driver->perform(session->drop({7, 8}));
    told = driver->takeNews();
    ASSERT_EQ(told.size(), 2U);
    EXPECT_EQ(std::get<news::LetterTaken>(told[0]).sign, kJoker);
    EXPECT_EQ(std::get<news::LetterErased>(told[1]).cell, (Cell{7, 8}));

    play(1, {1, 4});
    told = driver->takeNews();
    ASSERT_EQ(told.size(), 3U);
    EXPECT_TRUE(is<news::LetterPlaced>(told[1]));
    EXPECT_EQ(std::get<news::WordsFound>(told[2]).words, std::vector<std::string>{"HAUS"});
    EXPECT_EQ(std::get<news::WordsFound>(told[2]).points, 16);

    // While the clearing is pending the rack is closed, so this take is refused.
    driver->perform(session->take(2));
    EXPECT_EQ(std::get<news::NothingTaken>(driver->takeNews().at(0)).why,
              news::NothingTaken::Why::RackClosed);
    driver->wait(kClearingDelay);
    told = driver->takeNews();
    ASSERT_EQ(told.size(), 1U);
    // After the delay the single ClearingEnded news carries the rack, nine signs here, and the
    // number of words cleared.
    EXPECT_EQ(std::get<news::ClearingEnded>(told[0]).rack.size(), 9U);
    EXPECT_EQ(std::get<news::ClearingEnded>(told[0]).words, 1);
}

TEST_F(SessionTest, SettingsAndTheLettersLeftAreTold) {
    start({"HAUS"});
    driver->perform(session->setLevel(2));
    driver->perform(session->setMinWordLength(4));
    driver->perform(session->tellLettersLeft());
    driver->perform(session->newGame());
    const auto told = driver->takeNews();
    ASSERT_EQ(told.size(), 4U);
    EXPECT_EQ(std::get<news::LevelChanged>(told[0]).level, 2);
    EXPECT_EQ(std::get<news::WordLengthChanged>(told[1]).minWordLength, 4);
    EXPECT_EQ(std::get<news::LettersLeft>(told[2]).count, kLetterBudget + 1);
    EXPECT_EQ(std::get<news::GameStarted>(told[3]).rack.size(), 6U) << "level 2 offers six";
    EXPECT_EQ(view().minWordLength, 4);

    // Taking a letter closes the settings, so the level change after it is refused: only the
    // LetterTaken news is told, and the view keeps level 2.
    driver->perform(session->take(5));
    driver->perform(session->setLevel(1));
    EXPECT_TRUE(driver->takeNews().size() == 1U) << "a refused change is no news";
    EXPECT_EQ(view().level, 2);
}

TEST_F(SessionTest, LetterKeyTakesTheFirstOfferedButtonWithTheSign) {
    // In QEQEEQEEE, Q lies on buttons 1, 3 and 6 and E on 2, 4, 5, 7, 8 and 9; of the offered
    // buttons 2, 5 and 8 only E shows, first on button 2, and button 0 in the hand means nothing
    // was taken.
    start({"HAUS"}, {}, "QEQEEQEEE");
    driver->perform(session->setLevel(1));  // buttons 2, 5 and 8
    driver->perform(session->takeSign('Q'));
    EXPECT_EQ(session->game().hand().button, 0) << "Q lies on buttons not offered";
    driver->perform(session->takeSign('E'));
    EXPECT_EQ(session->game().hand().button, 2);
}

TEST_F(SessionTest, FewLettersLeftAreToldAfterEveryDrop) {
    start({"HAUS"});
    // Takes outside the driver first use up all but kFewLettersLeft of the budget, so counts are
    // told from the loop's first drop on.
    for (int i = 0; i < kLetterBudget - kFewLettersLeft; ++i) session->take(1);
    int row = 1;
    int column = 1;
    std::vector<int> left;
    while (!session->game().isOver()) {
        driver->perform(session->take(1));
        driver->perform(session->drop({row, column}));
        // The column wraps to 1 and the row moves six down, keeping the filled rows apart.
        if (++column > kBoardSize) column = 1, row += 6;
        for (const News& piece : driver->takeNews()) {
            if (is<news::LettersLeft>(piece))
                left.push_back(std::get<news::LettersLeft>(piece).count);
        }
    }
    // With kLetterBudget + 1 left before any letter is used, the loop's first drop leaves
    // kLetterBudget + 1 - (kLetterBudget - kFewLettersLeft + 1) = kFewLettersLeft, expected here
    // as 10, and each later drop one fewer.
    EXPECT_EQ(left, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(driver->results.size(), 1U);
}

// ---- a whole game -------------------------------------------------------------

// Plays the first empty cells of the middle row and column with letter
// button 1 until the game ends, waiting out each clearing.
TEST_F(SessionTest, WholeGameFromTheFirstLetterToItsTopTenEntry) {
    start({"EEE"});  // the scripted draw deals nothing but E
    int inputs = 0;
    // Each round drops button 1 on the first empty cell of row 7 and waits out the delay, so a
    // completed EEE is cleared before the next take and row 7 fills again from the left.
    while (driver->results.empty()) {
        // The cap on rounds makes a game that never ends fail instead of hang.
        ASSERT_LT(++inputs, 1000) << "the game must end";
        driver->perform(session->take(1));
        Cell target{};
        for (int c = 1; c <= kBoardSize && target.row == 0; ++c) {
            if (session->game().board().at(7, c) == kEmptyCell) target = {7, c};
        }
        driver->perform(session->drop(target));
        driver->wait(kClearingDelay);
    }
    const GameResult result = driver->results.front();
    EXPECT_GT(result.wordsFound, 0);
    // Every word is EEE, worth 3 * 3 = 9 points times the level factor, so the score follows from
    // the number of words found.
    EXPECT_EQ(result.score, result.wordsFound * 9 * session->game().levelFactor());
    EXPECT_FALSE(view().lettersOpen);

    // An empty table given the new entry holds just that entry, with the result's score stored as
    // decimal text.
    const TopTenTable table =
        withNewEntry({}, makeTopTenEntry(QStringLiteral("Anna"), result.wordsFound, result.score));
    ASSERT_EQ(table.size(), 1U);
    EXPECT_EQ(table[0].score, QString::number(result.score));
}

}  // namespace
}  // namespace kavrel::test
