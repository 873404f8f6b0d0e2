// A new game, dealing and refilling letters, levels and the minimal word length.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/LetterDraw.h"

namespace kavrel::test {
namespace {

class Rack : public GameFixture {};

// start({}) begins with an empty vocabulary, and the defaults expected are level 3 paired with
// level factor 1, minimal word length 3, no milestone rewarded, and both the letters and the
// settings open.
TEST_F(Rack, ANewGameStartsWithTheDefaults) {
    start({});
    for (int r = 1; r <= kBoardSize; ++r) EXPECT_EQ(row(r), std::string(13, ' '));
    EXPECT_EQ(game->minWordLength(), 3);
    EXPECT_EQ(game->levelFactor(), 1);
    const GameView screen = game->view();
    EXPECT_EQ(screen.wordsFound, 0);
    EXPECT_EQ(screen.score, 0);
    EXPECT_TRUE(screen.lastWords.empty());
    EXPECT_TRUE(screen.lettersOpen);
    EXPECT_TRUE(screen.settingsOpen);
    EXPECT_EQ(screen.level, 3);
    EXPECT_EQ(game->milestonesRewarded(), (std::array<bool, 3>{}));
    EXPECT_FALSE(game->isOver());
}

// The trace holds one seeding before nine draws, and the draws fill buttons 1 to 9 in order, so
// the k-th scripted number decides the sign of button k.
TEST_F(Rack, DealSeedsOnceAndDrawsButtonsOneToNineInOrder) {
    // Values 1, 5, 8, 11, 14, 17, 19, 41, 47 of the German table.
    std::vector<double> numbers;
    // forDraw(n, 55) is the middle of the n-th of 55 equal intervals, e.g. n = 1 gives 0.5 / 55,
    // so each draw lands well inside value n.
    for (int n : {1, 5, 8, 11, 14, 17, 19, 41, 47})
        numbers.push_back(ScriptedRandom::forDraw(n, 55));
    random.script(numbers);
    start({});
    EXPECT_EQ(random.trace, "SDDDDDDDDD");
    const std::array<char, 9> expected{'E', 'N', 'R', 'I', 'A', 'T', 'S', '*', '\xC4'};
    EXPECT_EQ(game->rack(), expected);
    EXPECT_EQ(game->view().rack, expected);
}

// The English table is drawn with range 52 where the German one uses 55.
TEST_F(Rack, DealUsesTheEnglishTableInEnglish) {
    std::vector<double> numbers;
    for (int n = 40; n <= 48; ++n) numbers.push_back(ScriptedRandom::forDraw(n, 52));
    random.script(numbers);
    // Constructing the Game deals the rack by itself, since it is read without start() or
    // newGame().
    const Game english(Language::English, random);
    const std::array<char, 9> expected{'B', '*', 'Y', 'F', 'V', 'W', 'K', 'X', 'J'};
    EXPECT_EQ(english.rack(), expected);
}

// At level 1 only buttons 2, 5 and 8 are visible, yet newGame still gives all nine buttons a sign.
TEST_F(Rack, HiddenButtonsAreDealtToo) {
    start({});
    ASSERT_TRUE(game->setLevel(1));
    // A script of one number repeats it, so each of the nine draws yields the same value.
    random.script({ScriptedRandom::forDraw(42, 55)});  // "F"
    game->newGame();
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(game->rack()[k - 1], 'F') << k;
}

TEST_F(Rack, ADropSeedsAndRefillsOnlyTheButtonUsed) {
    start({}, {}, "");
    random.script({ScriptedRandom::forDraw(44, 55)});  // "Z"
    const DropOutcome drop = play(6, 1, 1);
    // Only 'SD' is in the trace: the drop seeds once and draws a letter for the used button alone.
    EXPECT_EQ(random.trace, "SD");
    EXPECT_EQ(drop.refilledButton, 6);
    EXPECT_EQ(game->rack()[5], 'Z');
    for (int k : {1, 2, 3, 4, 5, 7, 8, 9}) EXPECT_EQ(game->rack()[k - 1], 'E') << k;
}

struct LevelCase {
    int level;
    int levelFactor;
    const char* visible;  // buttons 1..9
};

void PrintTo(const LevelCase& lc, std::ostream* os) {
    *os << "level " << lc.level;
}

class Levels : public GameFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(Levels, SetFactorVisibleButtonsAndCheckMarkOnly) {
    // A rack of nine different signs makes any change of a caption show in the compared view.
    start({}, {{1, 1, "X", Along::Row}}, "ABCDEFGHI");
    // Start from another level so every change shows.
    game->setLevel(GetParam().level == 3 ? 1 : 3);
    const GameView before = game->view();
    const std::string trace = random.trace;

    EXPECT_TRUE(game->setLevel(GetParam().level));

    EXPECT_EQ(game->levelFactor(), GetParam().levelFactor);
    EXPECT_EQ(visibleMask(), GetParam().visible);
    // Nothing else: signs, buttons, board and settings stay; no draw.
    GameView expected = before;
    expected.level = GetParam().level;
    for (int k = 1; k <= 9; ++k) expected.visible[k - 1] = GetParam().visible[k - 1] == '1';
    EXPECT_EQ(game->view(), expected);
    // An unchanged trace means setLevel draws no letter.
    EXPECT_EQ(random.trace, trace);
}

// The factor is 4 minus the level; level 1 shows only buttons 2, 5 and 8, and level 2 hides
// buttons 3, 6 and 9.
INSTANTIATE_TEST_SUITE_P(AllLevels, Levels,
                         ::testing::Values(LevelCase{1, 3, "010010010"},
                                           LevelCase{2, 2, "110110110"},
                                           LevelCase{3, 1, "111111111"}));

TEST_F(Rack, BackToNineButtonsShowsTheSignsDealtBefore) {
    std::vector<double> numbers;
    // 3n + 11 gives the nine table values 14, 17, ..., 38, one per button.
    for (int n = 1; n <= 9; ++n) numbers.push_back(ScriptedRandom::forDraw(3 * n + 11, 55));
    random.script(numbers);
    start({});
    const auto dealt = game->rack();
    // Going to level 1 and back only hides and shows buttons; the signs dealt at the start stay on
    // them.
    game->setLevel(1);
    game->setLevel(3);
    EXPECT_EQ(visibleMask(), "111111111");
    EXPECT_EQ(game->rack(), dealt);
}

TEST_F(Rack, LevelOutsideOneToThreeIsRefused) {
    start({});
    EXPECT_FALSE(game->setLevel(0));
    EXPECT_FALSE(game->setLevel(4));
    // Both refusals leave the default level 3, so the factor stays 1.
    EXPECT_EQ(game->levelFactor(), 1);
}

TEST_F(Rack, MinimalWordLengthIsThreeOrFour) {
    start({});
    EXPECT_TRUE(game->setMinWordLength(4));
    EXPECT_EQ(game->minWordLength(), 4);
    EXPECT_FALSE(game->setMinWordLength(5));
    EXPECT_FALSE(game->setMinWordLength(0));
    EXPECT_EQ(game->minWordLength(), 4);
    EXPECT_TRUE(game->setMinWordLength(3));
    EXPECT_EQ(game->minWordLength(), 3);
}

TEST_F(Rack, SettingsAreFixedFromTheFirstLetterTakenUntilANewGame) {
    start({"HAUS"});
    // Taking the letter of button 2 closes the settings already, before any drop.
    game->pick(2);
    EXPECT_FALSE(game->view().settingsOpen);
    EXPECT_FALSE(game->setLevel(1));
    EXPECT_FALSE(game->setMinWordLength(4));
    game->drop({1, 1}, lexicon->index());
    EXPECT_FALSE(game->view().settingsOpen) << "a picked letter fixes them for the game";
    EXPECT_EQ(game->level(), 3);
    EXPECT_EQ(game->minWordLength(), 3);

    game->newGame();
    EXPECT_TRUE(game->view().settingsOpen);
    EXPECT_TRUE(game->setLevel(1));
    EXPECT_TRUE(game->setMinWordLength(4));
}

}  // namespace
}  // namespace kavrel::test
