// Points, the level factor and the bonus letters at 500, 1000 and 1500.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace kavrel::test {
namespace {

struct ScoreCase {
    const char* name;
    long scoreBefore;
    std::array<bool, 3> rewardedBefore;  // the milestones 500, 1000 and 1500
    int levelFactor;
    int rowLength;     // length of the word formed in row 13
    int columnLength;  // length of the word formed in column 13, 0 for none
    long scoreAfter;
    std::array<bool, 3> rewardedAfter;
    // For example, Exactly500 gives 1 - 1 - 5 = -5: the pick adds 1, the word gives one back and
    // the milestone five; two words give one extra back.
    int lettersUsedAfter;  // from 0: one pick, letters back for words and milestones
};

void PrintTo(const ScoreCase& sc, std::ostream* os) {
    *os << sc.name;
}

class Scoring : public GameFixture, public ::testing::WithParamInterface<ScoreCase> {
  protected:
    // Words ending in the corner (13, 13), so one drop of "Z" completes both.
    static std::string rowWord(int length) { return std::string(length - 1, 'R') + "Z"; }
    static std::string columnWord(int length) { return std::string(length - 1, 'C') + "Z"; }
};

// A milestone whose flag is already set gives nothing again, as 500GrantedOnlyOnce checks with 600
// points.
TEST_P(Scoring, AddsSquaresTimesFactorAndRewardsEachMilestoneOnce) {
    const ScoreCase& sc = GetParam();
    std::vector<std::string> vocabulary{rowWord(sc.rowLength)};
    // The row word starts at column 14 - length, e.g. length 4 covers columns 10 to 13; all of it
    // but the Z is placed beforehand.
    std::vector<Placement> board{
        {13, 14 - sc.rowLength, rowWord(sc.rowLength).substr(0, sc.rowLength - 1), Along::Row}};
    if (sc.columnLength > 0) {
        vocabulary.push_back(columnWord(sc.columnLength));
        // Likewise the column word covers rows 14 - length to 13 and shares the corner with the
        // row word.
        board.push_back({14 - sc.columnLength, 13,
                         columnWord(sc.columnLength).substr(0, sc.columnLength - 1),
                         Along::Column});
    }
    Position position;
    position.board = boardWith(board);
    position.rack = rackOf("EZ");  // button 2 is offered at every level
    position.score = sc.scoreBefore;
    // Starting from 41 words makes the check below see an increase of one or two.
    position.wordsFound = 41;
    position.milestonesRewarded = sc.rewardedBefore;
    start(vocabulary, position);
    // The level is 4 minus the factor: factor 3 means level 1, factor 1 means level 3.
    game->setLevel(4 - sc.levelFactor);

    const DropOutcome drop = play(2, 13, 13);

    EXPECT_EQ(game->score(), sc.scoreAfter);
    EXPECT_EQ(game->milestonesRewarded(), sc.rewardedAfter);
    EXPECT_EQ(game->lettersUsed(), sc.lettersUsedAfter);
    // Letters used start at 0 and grow by the one pick, so lettersBack is 1 minus the letters used
    // afterwards.
    EXPECT_EQ(drop.lettersBack, 1 - sc.lettersUsedAfter);
    std::vector<long> reached;
    // Only the milestones newly reached by this drop are listed, in the order 500, 1000, 1500.
    for (std::size_t i = 0; i < 3; ++i) {
        if (sc.rewardedAfter[i] && !sc.rewardedBefore[i]) reached.push_back(kMilestoneScores[i]);
    }
    EXPECT_EQ(drop.milestones, reached);
    const int words = sc.columnLength > 0 ? 2 : 1;
    EXPECT_EQ(game->view().wordsFound, 41 + words);
    EXPECT_EQ(game->view().score, sc.scoreAfter);
}

constexpr std::array<bool, 3> kNone{false, false, false};
constexpr std::array<bool, 3> k500{true, false, false};
constexpr std::array<bool, 3> k1000{true, true, false};
constexpr std::array<bool, 3> kAll{true, true, true};

// Points are the squared lengths times the factor, e.g. From490ToExactly1000: (121 + 49) × 3 = 510
// takes 490 to exactly 1000, rewarding 500 and 1000 and giving ten letters back.
INSTANTIATE_TEST_SUITE_P(
    Cases, Scoring,
    ::testing::Values(ScoreCase{"FourLettersAtFactorOne", 0, kNone, 1, 4, 0, 16, kNone, 0},
                      ScoreCase{"FiveLettersAtFactorThree", 0, kNone, 3, 5, 0, 75, kNone, 0},
                      ScoreCase{"ThreeLettersAtFactorTwo", 0, kNone, 2, 3, 0, 18, kNone, 0},
                      ScoreCase{"TwoWordsScoreBoth", 0, kNone, 1, 4, 3, 25, kNone, -2},
                      ScoreCase{"ShownAsPlainDecimal", 100, kNone, 1, 5, 0, 125, kNone, 0},
                      ScoreCase{"JustBelow500", 490, kNone, 1, 3, 0, 499, kNone, 0},
                      ScoreCase{"Exactly500", 491, kNone, 1, 3, 0, 500, k500, -5},
                      ScoreCase{"From490ToExactly1000", 490, kNone, 3, 11, 7, 1000, k1000, -12},
                      ScoreCase{"From490Past1000", 490, kNone, 2, 13, 13, 1166, k1000, -12},
                      ScoreCase{"Exactly999", 990, k500, 1, 3, 0, 999, k500, 0},
                      ScoreCase{"Past1500", 1490, k1000, 1, 4, 0, 1506, kAll, -5},
                      ScoreCase{"500GrantedOnlyOnce", 600, k500, 1, 3, 0, 609, k500, 0},
                      ScoreCase{"AllGranted", 2000, kAll, 3, 13, 13, 3014, kAll, -2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavrel::test
