#pragma once
// The one answer a session gives to each input: what to show, and what to do
// beside showing it. A front end draws the view and performs the effects in
// the order of the fields below.

#include <optional>
#include <vector>

#include "game/GameView.h"
#include "game/Outcomes.h"
#include "session/News.h"

namespace kavrel {

enum class TimerOrder {
    Keep,   // leave the clearing timer as it is
    Start,  // (re)start it: one tick, kClearingDelay from now
    Stop,   // no tick must come
};

struct Effects {
    // The input needs the search index, which is still being built: show that
    // the game is busy and call Session::awaitIndex, which blocks until the
    // index is there and then answers the input that waited.
    bool waitForIndex = false;
    // The index does not fit in memory: the vocabulary cannot be used, and
    // the program must say so and end.
    bool vocabularyFailed = false;
    bool chime = false;  // "welldone.wav": a word was found
    TimerOrder clearingTimer = TimerOrder::Keep;
    std::vector<News> news;
    // The index is ready: ask the player for a word to add to the vocabulary
    // and test it with Session::knows.
    bool askForNewWord = false;
    // The game has ended with this result: run the end of the game (the
    // game-over dialog or the name entry and the Top 10).
    std::optional<GameResult> endOfGame;
};

struct Reply {
    GameView view;
    Effects effects;
};

}  // namespace kavrel
