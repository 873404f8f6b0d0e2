// The search index built on a worker thread: the same finds as one built on
// the spot, taken only when asked for, and never reading a vocabulary that is
// gone.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "WordLists.h"
#include "game/Lexicon.h"

namespace kavrel::test {
namespace {

// Many words that no line of the test holds, so that a build takes long
// enough for the test to act while it runs.
Vocabulary paddedVocabulary(const std::vector<std::string>& words) {
    std::vector<std::string> all;
    // Appended rather than "Q" + ..., which GCC 12 at -O3 mistakes for an
    // overlapping copy (-Wrestrict).
    for (int i = 0; i < 200000; ++i) all.push_back(std::string("Q").append(std::to_string(i)));
    all.insert(all.end(), words.begin(), words.end());
    return vocabularyOf(all);
}

const std::string kLine = "HAUS         ";

TEST(Lexicon, FindsWhatTheIndexBuiltOnTheSpotFinds) {
    Lexicon background(paddedVocabulary({"HAUS"}));
    background.buildIndexInBackground();
    background.buildIndexInBackground();  // a second start changes nothing
    Lexicon onTheSpot(paddedVocabulary({"HAUS"}));
    const WordMatch expected = onTheSpot.index().find(kLine, 3);
    const WordMatch found = background.index().find(kLine, 3);
    ASSERT_TRUE(found);
    EXPECT_EQ(found.position, 200000u);
    EXPECT_EQ(background.size(), 200001u);
    EXPECT_EQ(found.position, expected.position);
    EXPECT_EQ(found.start, 1);
}

TEST(Lexicon, SearchTakesTheBuiltIndexAfterTheWorkerSaysSo) {
    Lexicon lexicon(paddedVocabulary({"HAUS"}));
    std::atomic<int> told{0};
    std::thread::id teller;
    lexicon.buildIndexInBackground([&] {
        teller = std::this_thread::get_id();
        ++told;
    });
    EXPECT_FALSE(lexicon.indexReady());  // taken only by index()
    lexicon.index();
    EXPECT_TRUE(lexicon.indexReady());
    EXPECT_EQ(told, 1);
    EXPECT_NE(teller, std::this_thread::get_id());
    EXPECT_TRUE(lexicon.index().find(kLine, 3));
    EXPECT_EQ(told, 1);
}

TEST(Lexicon, WithoutABackgroundBuildTheFirstSearchBuildsTheIndex) {
    Lexicon lexicon(vocabularyOf({"AUS", "HAUS"}));
    EXPECT_FALSE(lexicon.indexReady());
    const WordMatch found = lexicon.index().find(kLine, 3);
    EXPECT_TRUE(lexicon.indexReady());
    EXPECT_EQ(found.position, 0u);
    EXPECT_EQ(found.start, 2);
}

TEST(Lexicon, KnowsItsWordsOnceTheyLiveInTheIndex) {
    Lexicon lexicon(vocabularyOf({"AUS", "HAUS"}));
    lexicon.buildIndexInBackground();
    EXPECT_TRUE(lexicon.contains("HAUS"));
    EXPECT_FALSE(lexicon.contains("HAU"));
    EXPECT_EQ(lexicon.size(), 2u);
}

TEST(Lexicon, ALexiconGoneDuringTheBuildWaitsForIt) {
    // Under the address sanitizer a build that outlived its vocabulary
    // would read freed memory here.
    for (int round = 0; round < 3; ++round) {
        Lexicon lexicon(paddedVocabulary({"HAUS"}));
        lexicon.buildIndexInBackground();
    }
}

}  // namespace
}  // namespace kavrel::test
