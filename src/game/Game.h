#pragma once
// The rules of Kavrel, acting on the main window only through WindowOps.
// One object per main window; every handler runs to its end on the UI thread.

#include <memory>

#include "game/Form1State.h"
#include "game/RandomSource.h"
#include "game/WindowOps.h"
#include "game/WordFinder.h"

namespace kavrel {

class Game {
public:
    Game(WindowOps& window, RandomSource& random);

    const Form1State& state() const { return s_; }
    // For start-up (language, player name) and for tests that set up a position.
    Form1State& mutableState() { return s_; }

    // Start-up after the language is settled: empty board, MinLaenge 3,
    // Faktor 1, counters shown, bonuses cleared. The vocabulary and the deal
    // follow through setVocabulary and NeueBuchstaben.
    void startUp();
    // Takes the loaded vocabulary in file order and prepares the search.
    void setVocabulary(Wortschatz words);

    // UM_Neues: empties the board and the counters, stops a pending clearing,
    // empties the hand and deals nine new letters.
    void newGame();

    // Click of letter button k (1..9): the sign goes into the hand.
    void pick(int k);
    // Click of cell (r, c): drops the sign in hand, if the rules allow.
    void drop(int r, int c);
    // The tick of Timer1: clears the found words, opens the letter buttons.
    void timerTick();

    // UM_Level1..3 (level 1..3): Faktor 3, 2, 1 and the visible buttons.
    void applyLevel(int level);
    // Option1 / Option2: the minimal word length, 3 or 4.
    void setMinLaenge(int minLaenge);

    // The letter draw.
    char BuchstabeZiehen();
    void NeueBuchstaben();
    void NeuerBuchstabe();

    // The private procedures of the main window, public for tests.
    void WortSuche();
    void ZelleMarkieren();
    void SpielEnde();

private:
    void addFoundWord();  // scoring shared by row and column words
    void grantBonuses();
    void clearWord(const std::string& word, int r, int c, bool alongRow);
    void setAllButtonsEnabled(bool enabled);
    void showCounter(TextBox box, long value);

    WindowOps& window_;
    RandomSource& random_;
    Form1State s_;
    std::unique_ptr<WordFinder> finder_;
};

}  // namespace kavrel
