#pragma once
// One run of the game between the rules and a front end: the game, the
// vocabulary with the readiness of its search index, the pending clearing and
// its schedule, and the hand-off at the end of a game. Each input of the
// player (or of the clearing timer) gets one Reply: the view to show and the
// effects to perform. The session never calls its front end, and it uses the
// standard library only, so whole games are played and tested without a
// window or a real clock.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "game/Game.h"
#include "game/Language.h"
#include "game/Lexicon.h"
#include "game/RandomSource.h"
#include "session/Reply.h"

namespace kavrel {

// So many letters left, or fewer, are told after every drop.
inline constexpr int kFewLettersLeft = 10;

class Session {
  public:
    // A session of `language` on `lexicon`, its first game dealt from `random`
    // (both must outlive the session) or set up at `start`.
    Session(Language language, RandomSource& random, std::unique_ptr<Lexicon> lexicon,
            const Position& start = {});

    // The player's inputs.
    Reply take(int button);     // a letter button, 1..9
    Reply takeSign(char sign);  // the first offered button that shows `sign`
    Reply drop(Cell cell);
    Reply newGame();
    Reply setLevel(int level);
    Reply setMinWordLength(int length);
    Reply tellLettersLeft();
    Reply addWord();  // the player wants to add a word to the vocabulary

    // The clearing timer's tick, kClearingDelay after a TimerOrder::Start.
    Reply clearingTick();

    // Starts building the search index on a worker thread; `whenBuilt` runs
    // on that thread when it has ended, and the front end then calls
    // indexBuilt() on its own thread.
    void buildIndexInBackground(std::function<void()> whenBuilt);
    // Takes the index the worker built, or finds that it did not fit.
    Reply indexBuilt();
    // After Effects::waitForIndex: waits for the index, then answers the
    // input that had to wait.
    Reply awaitIndex();

    // True when the vocabulary holds `word`; only after Effects::askForNewWord.
    bool knows(std::string_view word);

    GameView view() const { return game_.view(); }
    const Game& game() const { return game_; }
    Language language() const { return game_.language(); }
    // The number of words loaded.
    std::size_t vocabularySize() const { return lexicon_->size(); }
    // True once no input waits for the search index.
    bool indexReady() const { return lexicon_->indexReady(); }

  private:
    Reply reply(Effects effects = {}) const { return Reply{game_.view(), std::move(effects)}; }
    // Nothing: the index is ready. Otherwise the reply to give now: wait for
    // it (and answer `input` then), or the vocabulary failed.
    std::optional<Reply> withoutIndex(std::function<Reply()> input);
    bool takeIndex();
    Reply dropNow(Cell cell);
    void tellFewLettersLeft(Effects& effects) const;

    std::unique_ptr<Lexicon> lexicon_;
    Game game_;
    bool vocabularyFailed_ = false;
    std::function<Reply()> waiting_;  // the input that waits for the index
};

}  // namespace kavrel
