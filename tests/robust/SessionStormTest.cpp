// A session under a storm of seeded random inputs, without a window and on a
// clock of the test's own, so that hundreds of thousands of inputs run in
// seconds: letters taken by button and by sign (offered or not), drops
// (mostly beside letters, where words grow), the clearing tick when it falls
// due, new games, level and word length. After each input the view must
// agree with a model of the game kept apart from the session, and the
// clearing timer must run exactly while a clearing is pending.
//
// KAVREL_EVENTS sets the number of inputs (100,000 by default), KAVREL_SEED
// the seed.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>

#include "SessionDriver.h"
#include "StormModel.h"
#include "StormSeed.h"
#include "WordLists.h"
#include "session/Session.h"

namespace kavrel::robust {
namespace {

class SessionStorm : public ::testing::Test {
  protected:
    SessionStorm()
        : seed_(envNumber("KAVREL_SEED", 20261213)),
          random_(seed_),
          dice_(seed_ + 1),
          words_(vocabularyOf(stormWords())),
          model_(words_),
          session_(Language::German, random_,
                   std::make_unique<Lexicon>(vocabularyOf(stormWords()))),
          driver_(session_) {}

    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice_); }

    void take() {
        const int k = 1 + roll(9);
        const char sign = session_.game().rack()[std::size_t(k - 1)];
        const bool bySign = roll(2);
        // By sign, the first offered button that shows it is taken.
        bool offered = model_.buttonVisible(k);
        for (int other = 1; bySign && other <= kButtonCount; ++other) {
            offered = offered || (model_.buttonVisible(other) &&
                                  session_.game().rack()[std::size_t(other - 1)] == sign);
        }
        driver_.perform(bySign ? session_.takeSign(sign) : session_.take(k));
        if (offered && model_.buttonEnabled()) model_.pick(std::string(1, sign));
    }

    void drop() {
        Cell at{1 + roll(13), 1 + roll(13)};
        while (!Board::hasCell(at)) at.column = 1 + roll(13);
        if (roll(4)) at = besideALetter().value_or(at);
        const bool ended = model_.drop(at.row, at.column);
        driver_.perform(session_.drop(at));
        ASSERT_EQ(driver_.last.effects.endOfGame.has_value(), ended);
        if (ended) ++games_;
    }

    // Just past the end of the run of letters through a letter on the board.
    std::optional<Cell> besideALetter() {
        std::vector<Cell> letters;
        for (int r = 1; r <= kBoardSize; ++r)
            for (int c = 1; c <= kBoardSize; ++c)
                if (model_.at(r, c) != ' ') letters.push_back({r, c});
        if (letters.empty()) return std::nullopt;
        Cell at = letters[std::size_t(roll(int(letters.size())))];
        const int step = roll(2) ? 1 : -1;
        const bool along = roll(2);
        while (Board::contains(at) && model_.at(at.row, at.column) != ' ') {
            (along ? at.column : at.row) += step;
        }
        if (!Board::contains(at) || !Board::hasCell(at)) return std::nullopt;
        return at;
    }

    void tick() {
        const bool due = driver_.tickDue.has_value();
        driver_.wait(kClearingDelay);
        if (due) model_.tick();
    }

    void settings() {
        if (!model_.settingsEnabled()) return;
        if (roll(2)) {
            const int level = 1 + roll(3);
            driver_.perform(session_.setLevel(level));
            model_.level(level);
        } else {
            const int length = 3 + roll(2);
            driver_.perform(session_.setMinWordLength(length));
            model_.minWordLength(length);
        }
    }

    void newGame() {
        driver_.perform(session_.newGame());
        model_.newGame();
    }

    void checkAgreement(const std::string& event) {
        const GameView& view = driver_.view;
        SCOPED_TRACE(event);
        for (int r = 1; r <= kBoardSize; ++r) {
            for (int c = 1; c <= kBoardSize; ++c) {
                ASSERT_EQ(session_.game().board().at(r, c), model_.at(r, c)) << r << "," << c;
                if (!Board::hasCell(r, c)) continue;
                ASSERT_EQ(view.tile({r, c}).kind, model_.tileAt(r, c)) << r << "," << c;
            }
        }
        for (int k = 1; k <= kButtonCount; ++k) {
            ASSERT_EQ(view.visible[std::size_t(k - 1)], model_.buttonVisible(k)) << k;
        }
        ASSERT_EQ(view.lettersOpen, model_.buttonEnabled());
        ASSERT_EQ(view.settingsOpen, model_.settingsEnabled());
        ASSERT_EQ(view.minWordLength, model_.minWordLength());
        ASSERT_EQ(view.score, model_.score());
        ASSERT_EQ(view.wordsFound, model_.wordsFound());
        ASSERT_EQ(session_.game().lettersUsed(), model_.lettersUsed());
        ASSERT_EQ(std::string(view.hand ? 1 : 0, view.hand), model_.hand());
        ASSERT_EQ(driver_.tickDue.has_value(), model_.clearingPending());
    }

    std::uint64_t seed_;
    SeededRandom random_;
    std::mt19937_64 dice_;
    Vocabulary words_;
    StormModel model_;
    Session session_;
    test::SessionDriver driver_;
    long games_ = 0;
};

TEST_F(SessionStorm, ViewAgreesWithTheModelAfterEveryInput) {
    const std::uint64_t inputs = envNumber("KAVREL_EVENTS", 100000);
    for (std::uint64_t i = 0; i < inputs; ++i) {
        const int kind = roll(1000);
        std::string event;
        if (kind < 300) {
            event = "take", take();
        } else if (kind < 800) {
            event = "drop", drop();
        } else if (kind < 950) {
            event = "tick", tick();
        } else if (kind < 998) {
            event = "settings", settings();
        } else {
            event = "new game", newGame();
        }
        if (HasFatalFailure()) FAIL() << "seed " << seed_ << ", input " << i << ": " << event;
        checkAgreement(event + " #" + std::to_string(i));
        if (HasFatalFailure()) FAIL() << "seed " << seed_ << ", input " << i;
    }
    std::cout << "seed " << seed_ << ": " << inputs << " inputs, " << games_ << " games ended, "
              << model_.finds() << " finds, " << model_.bonuses() << " bonuses\n";
    EXPECT_GT(games_, 0);
    EXPECT_GT(model_.finds(), 0);
}

}  // namespace
}  // namespace kavrel::robust
