#pragma once
// A front end for tests: sends inputs to a session, performs the effects of
// each reply on a clock of its own and keeps what a player would have seen
// and heard, so that tests play through time without waiting for it.

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "session/Session.h"

namespace kavrel::test {

class SessionDriver {
  public:
    using Clock = std::chrono::milliseconds;

    explicit SessionDriver(Session& session) : view(session.view()), session_(session) {}

    // Performs `reply` as a window would; the reply the input ended with.
    const Reply& perform(Reply reply) {
        if (reply.effects.waitForIndex) {
            ++waits;
            reply = session_.awaitIndex();
        }
        view = reply.view;
        chimes += reply.effects.chime ? 1 : 0;
        if (reply.effects.clearingTimer == TimerOrder::Start) tickDue = now + kClearingDelay;
        if (reply.effects.clearingTimer == TimerOrder::Stop) tickDue.reset();
        news.insert(news.end(), reply.effects.news.begin(), reply.effects.news.end());
        if (reply.effects.endOfGame) results.push_back(*reply.effects.endOfGame);
        last = std::move(reply);
        return last;
    }

    // Lets `span` pass, with the clearing tick if it falls due meanwhile.
    void wait(Clock span) {
        now += span;
        if (tickDue && *tickDue <= now) {
            tickDue.reset();
            perform(session_.clearingTick());
        }
    }

    // The news told since the last call.
    std::vector<News> takeNews() { return std::exchange(news, {}); }

    Clock now{0};
    std::optional<Clock> tickDue;  // the clearing timer runs
    GameView view;
    Reply last;
    std::vector<News> news;
    std::vector<GameResult> results;  // every end of a game, in order
    int chimes = 0;
    int waits = 0;

  private:
    Session& session_;
};

}  // namespace kavrel::test
