#pragma once
// The one record of game state that the main window owns: every variable of a
// running game, under the names the rest of the program uses for them.

#include <string>

#include "game/Board.h"
#include "game/Sprache.h"
#include "game/Wortschatz.h"

namespace kavrel {

struct Form1State {
    Sprache sprache = Sprache::Deutsch;  // fixed once start-up has settled it
    std::string Spielername;             // the name for the Top 10
    long Punkte = 0;                     // score of the running game
    long Worte = 0;                      // words found in the running game
    std::string Buchstabe;               // the sign in hand, "" when none
    std::string MarkBuchstabe;           // the letter ZelleMarkieren draws
    int MinLaenge = 0;                   // 3 or 4 once started
    int Faktor = 0;                      // 1 (nine buttons), 2 (six), 3 (three)
    std::string ReihenWort;              // word found in the row by the last search
    std::string SpaltenWort;             // word found in the column by the last search
    int Spalte = 0;                      // column of the cell last dropped on
    int Knopf = 0;                       // letter button last pressed, 1..9
    int Reihe = 0;                       // row of the cell last dropped on
    Board Reihen;                        // ReiheA .. ReiheM
    Wortschatz wortschatz;               // Wortschatz; WortAnzahl is wortschatz.size()
    int MarkReihe = 0;
    int MarkSpalte = 0;
    int PosReihe = 0;                    // start column of the row word, 0 when none
    int PosSpalte = 0;                   // start row of the column word, 0 when none
    int Verbraucht = 0;                  // letters used; the game ends above 124
    bool Bonus500 = false;
    bool Bonus1000 = false;
    bool Bonus1500 = false;

    // Set by SpielEnde, cleared by a new game: a clearing still pending when
    // the game ended must not open the letter buttons again.
    bool SpielVorbei = false;
};

inline constexpr int kLetterBudget = 124;  // the game ends when Verbraucht exceeds it
inline constexpr int kButtonCount = 9;
inline constexpr int kClearDelayMs = 2200;

}  // namespace kavrel
