// The search index built on a worker thread: the same finds as one built on
// the spot, never of a vocabulary that has been replaced, and never reading
// a vocabulary that is gone.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"

namespace kavrel::test {
namespace {

// Many words that no line of the test holds, so that a build takes long
// enough for the game to act while it runs.
std::vector<std::string> paddedVocabulary(const std::vector<std::string>& words) {
    std::vector<std::string> all;
    for (int i = 0; i < 200000; ++i) all.push_back("Q" + std::to_string(i));
    all.insert(all.end(), words.begin(), words.end());
    return all;
}

class BackgroundIndex : public GameFixture {
  protected:
    // "HAU" on row 7 from column 1, then "S" dropped after it.
    void playHaus() {
        put({7, 1, "HAU", Along::Row});
        play('S', 7, 4);
    }
};

TEST_F(BackgroundIndex, FindsWhatTheIndexBuiltOnTheSpotFinds) {
    start(paddedVocabulary({"HAUS"}));
    game.buildSearchInBackground();
    game.buildSearchInBackground();  // a second start changes nothing
    playHaus();
    EXPECT_EQ(game.state().rowWord, "HAUS");
    EXPECT_EQ(game.state().rowWordStart, 1);
}

TEST_F(BackgroundIndex, ANewVocabularyIsSearchedNotTheOneBeingIndexed) {
    start(paddedVocabulary({"HAUS"}));
    game.buildSearchInBackground();
    game.setVocabulary(vocabularyOf({"AUS"}));
    playHaus();
    EXPECT_EQ(game.state().rowWord, "AUS");
    EXPECT_EQ(game.state().rowWordStart, 2);
}

TEST_F(BackgroundIndex, PrepareSearchTakesTheBuiltIndexAfterTheWorkerSaysSo) {
    start(paddedVocabulary({"HAUS"}));
    std::atomic<int> told{0};
    std::thread::id teller;
    game.buildSearchInBackground([&] {
        teller = std::this_thread::get_id();
        ++told;
    });
    EXPECT_FALSE(game.searchReady());  // taken only by prepareSearch
    game.prepareSearch();
    EXPECT_TRUE(game.searchReady());
    EXPECT_EQ(told, 1);
    EXPECT_NE(teller, std::this_thread::get_id());
    game.prepareSearch();
    playHaus();
    EXPECT_EQ(game.state().rowWord, "HAUS");
    EXPECT_EQ(told, 1);
}

TEST(BackgroundIndexLifetime, AGameEndedDuringTheBuildWaitsForIt) {
    // Under the address sanitizer a build that outlived its vocabulary
    // would read freed memory here.
    RecordingWindow window;
    ScriptedRandom random;
    for (int round = 0; round < 3; ++round) {
        Game game(window, random);
        game.startUp();
        game.setVocabulary(vocabularyOf(paddedVocabulary({"HAUS"})));
        game.buildSearchInBackground();
    }
}

}  // namespace
}  // namespace kavrel::test
