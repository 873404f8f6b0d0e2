// Start-up, dealing and redrawing letters, levels and the minimal word length.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/LetterDraw.h"

namespace kavrel::test {
namespace {

class Rack : public GameFixture {};

TEST_F(Rack, StartUpSetsTheDefaultsAndShowsTheCounters) {
    st().board.set(2, 2, 'X');  // leftovers of a fresh record must go
    window.texts = {"", "", ""};
    game.startUp();
    for (int r = 1; r <= kBoardSize; ++r) EXPECT_EQ(row(r), std::string(13, ' '));
    EXPECT_EQ(game.state().minWordLength, 3);
    EXPECT_EQ(game.state().levelFactor, 1);
    EXPECT_EQ(window.textOf(TextBox::WordsCounter), "0");
    EXPECT_EQ(window.textOf(TextBox::ScoreCounter), "0");
    EXPECT_FALSE(game.state().milestone500Rewarded || game.state().milestone1000Rewarded ||
                 game.state().milestone1500Rewarded);
    EXPECT_FALSE(game.state().gameOver);
}

TEST_F(Rack, DealSeedsOnceAndDrawsButtonsOneToNineInOrder) {
    // Values 1, 5, 8, 11, 14, 17, 19, 41, 47 of the German table.
    std::vector<double> numbers;
    for (int n : {1, 5, 8, 11, 14, 17, 19, 41, 47})
        numbers.push_back(ScriptedRandom::forDraw(n, 55));
    random.script(numbers);
    game.startUp();
    game.dealRack();
    EXPECT_EQ(random.trace, "SDDDDDDDDD");
    const std::array<std::string, 9> expected{"E", "N", "R", "I", "A", "T", "S", "*", "\xC4"};
    EXPECT_EQ(window.captions, expected);
    EXPECT_EQ(window.count("caption"), 9u);
}

TEST_F(Rack, DealUsesTheEnglishTableInEnglish) {
    std::vector<double> numbers;
    for (int n = 40; n <= 48; ++n) numbers.push_back(ScriptedRandom::forDraw(n, 52));
    random.script(numbers);
    st().language = Language::English;
    game.dealRack();
    const std::array<std::string, 9> expected{"B", "*", "Y", "F", "V", "W", "K", "X", "J"};
    EXPECT_EQ(window.captions, expected);
}

TEST_F(Rack, HiddenButtonsAreDealtToo) {
    start({});
    game.applyLevel(1);
    random.script({ScriptedRandom::forDraw(42, 55)});  // "F"
    game.dealRack();
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(window.captions[k - 1], "F") << k;
}

TEST_F(Rack, RedrawSeedsAndReplacesOnlyTheButtonLastPressed) {
    start({});
    random.trace.clear();
    random.script({ScriptedRandom::forDraw(44, 55)});  // "Z"
    st().pickedButton = 6;
    game.redrawLetter();
    EXPECT_EQ(random.trace, "SD");
    EXPECT_EQ(window.captions[5], "Z");
    for (int k : {1, 2, 3, 4, 5, 7, 8, 9}) EXPECT_EQ(window.captions[k - 1], "E") << k;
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
    start({});
    // Start from another level so every change shows.
    game.applyLevel(GetParam().level == 3 ? 1 : 3);
    st().hand = "Q";
    st().board.set(1, 1, 'X');
    window.enabled[3] = false;
    const auto captions = window.captions;
    const std::string trace = random.trace;

    game.applyLevel(GetParam().level);

    EXPECT_EQ(game.state().levelFactor, GetParam().levelFactor);
    EXPECT_EQ(window.visibleMask(), GetParam().visible);
    EXPECT_EQ(window.levelChecked, GetParam().level);
    // Nothing else: captions, enabled state, hand and board stay; no draw.
    EXPECT_EQ(window.captions, captions);
    EXPECT_EQ(window.enabledMask(), "111011111");
    EXPECT_EQ(game.state().hand, "Q");
    EXPECT_EQ(row(1)[0], 'X');
    EXPECT_EQ(random.trace, trace);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, Levels,
                         ::testing::Values(LevelCase{1, 3, "010010010"},
                                           LevelCase{2, 2, "110110110"},
                                           LevelCase{3, 1, "111111111"}));

TEST_F(Rack, VisibilityIsSetInIndexOrderBeforeTheCheckMark) {
    start({});
    window.log.clear();
    game.applyLevel(2);
    std::vector<std::string> expected;
    for (int k = 1; k <= 9; ++k)
        expected.push_back("visible " + std::to_string(k) + (k % 3 == 0 ? " 0" : " 1"));
    expected.push_back("level 2");
    EXPECT_EQ(window.log, expected);
}

TEST_F(Rack, BackToNineButtonsShowsTheSignsDealtBefore) {
    std::vector<double> numbers;
    for (int n = 1; n <= 9; ++n) numbers.push_back(ScriptedRandom::forDraw(3 * n + 11, 55));
    random.script(numbers);
    start({});
    const auto dealt = window.captions;
    game.applyLevel(1);
    game.applyLevel(3);
    EXPECT_EQ(window.visibleMask(), "111111111");
    EXPECT_EQ(window.captions, dealt);
}

TEST_F(Rack, LevelOutsideOneToThreeIsIgnored) {
    start({});
    window.log.clear();
    game.applyLevel(0);
    game.applyLevel(4);
    EXPECT_EQ(game.state().levelFactor, 1);
    EXPECT_TRUE(window.log.empty());
}

TEST_F(Rack, MinimalWordLengthIsThreeOrFour) {
    start({});
    game.setMinWordLength(4);
    EXPECT_EQ(game.state().minWordLength, 4);
    game.setMinWordLength(5);
    game.setMinWordLength(0);
    EXPECT_EQ(game.state().minWordLength, 4);
    game.setMinWordLength(3);
    EXPECT_EQ(game.state().minWordLength, 3);
}

}  // namespace
}  // namespace kavrel::test
