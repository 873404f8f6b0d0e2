#pragma once
// The rules of Kavrel, acting on the main window only through WindowOps.
// One object per main window; every handler runs to its end on the UI thread.
// Only the search index may be built on a worker thread, which reads the
// vocabulary and nothing else.

#include <functional>
#include <future>
#include <memory>

#include "game/GameState.h"
#include "game/RandomSource.h"
#include "game/WindowOps.h"
#include "game/WordFinder.h"

namespace kavrel {

class Game {
  public:
    Game(WindowOps& window, RandomSource& random);

    const GameState& state() const { return s_; }
    // For start-up (language, player name) and for tests that set up a position.
    GameState& mutableState() { return s_; }

    // Start-up after the language is settled: empty board, minWordLength 3,
    // levelFactor 1, counters shown, bonuses cleared. The vocabulary and the deal
    // follow through setVocabulary and dealRack.
    void startUp();
    // Takes the loaded vocabulary in file order. Its search index is built
    // by prepareSearch, or at the first search that needs it. Waits for an
    // index still being built of the old vocabulary.
    void setVocabulary(Vocabulary words);
    // Starts building the search index on a worker thread, so that the
    // window need not wait for it. The vocabulary must not change meanwhile:
    // only setVocabulary changes it, and that waits. `whenBuilt` is called
    // on the worker thread once the build has ended, well or not; the index
    // is then taken by prepareSearch.
    void buildSearchInBackground(std::function<void()> whenBuilt = {});
    // True once the search index is ready, so that no search waits for it.
    bool searchReady() const { return finder_ != nullptr; }
    // Makes the search index ready: takes the one built in the background
    // (waiting for it) or builds it now, unless it is ready already. Throws
    // std::bad_alloc or std::length_error when the index does not fit in
    // memory; the next call tries again.
    void prepareSearch();

    // New game: empties the board and the counters, stops a pending clearing,
    // empties the hand and deals nine new letters.
    void newGame();

    // Click of letter button k (1..9), which the window reports only while
    // the button is enabled: its sign goes into the hand and one letter is
    // counted. A second pick replaces the sign and is counted again.
    void pick(int k);
    // Click of cell (r, c), 1..13: a letter goes only onto an empty cell, the
    // joker only onto an occupied one, which it erases without cost. Any other
    // click changes nothing. An accepted drop runs searchAfterDrop and, once more
    // than 124 letters are used, endGame.
    void drop(int r, int c);
    // The tick of clearTimer: clears the found words and opens the letter buttons,
    // which stay closed when the game has ended meanwhile.
    void timerTick();

    // The level items (level 1..3): levelFactor 3, 2, 1 and the visible buttons.
    void applyLevel(int level);
    // The word-length options: the minimal word length, 3 or 4.
    void setMinWordLength(int minWordLength);

    // The letter draw.
    char drawSign();
    void dealRack();
    void redrawLetter();

    // The steps of a drop and of the end of a game, public for tests.
    // searchAfterDrop: refills the picked letter button, then searches row
    // dropRow and column dropColumn for the sign just dropped; a find is
    // scored, marked and cleared by the next timerTick.
    void searchAfterDrop();
    // Shows the marked tile of markSign in cell (markRow, markColumn).
    void markCell();
    // Closes the letter buttons until a new game, then window.recordResult.
    void endGame();

  private:
    // The word of a line and its start (1..13), counted in wordsFound; 0 when none.
    int findWord(const std::string& line, std::string& word);
    void scoreWord(const std::string& word);  // points and one letter back
    void rewardMilestones();
    // The cells of `word` from (r, c) to the right (alongRow) or downwards.
    void markWord(const std::string& word, int r, int c, bool alongRow);
    void clearWord(const std::string& word, int r, int c, bool alongRow);
    void setAllButtonsEnabled(bool enabled);
    void showCounter(TextBox box, long value);

    WindowOps& window_;
    RandomSource& random_;
    GameState s_;
    std::unique_ptr<WordFinder> finder_;
    // Declared after s_, so that it is destroyed first: its destructor waits
    // for a build still reading the vocabulary.
    std::future<std::unique_ptr<WordFinder>> indexBuild_;
};

}  // namespace kavrel
