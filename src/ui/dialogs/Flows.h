#pragma once
// The flows the main window starts beside the game: the end of a game, the
// Top 10 view and its deletion, adding a word, help and about.
//
// Every flow reads and writes its files by their bare names, so they lie in
// the working directory, and catches its own failures: none of them throws.
// Texts follow `sprache`; message and input boxes go through `dialogs`.

#include "game/Form1State.h"
#include "game/Sprache.h"
#include "game/Wortschatz.h"
#include "platform/Dialogs.h"
#include "ui/dialogs/Seams.h"

class QWidget;

namespace kavrel::dialogs {

// SpielEnde after the letter buttons were disabled: reads "Kavrel.top"; a
// result that does not qualify gets the game-over dialog Form3 and leaves the
// file alone; otherwise the name entry Form2 sets state.Spielername and the
// new entry (Spielername, Worte, Punkte) is written into the table. A failed
// write is reported by the fatal message box. Reads state.sprache,
// state.Punkte and state.Worte. Both dialogs are shown through `showModal`
// and centred over `main`.
void runEndOfGame(QWidget* main, Form1State& state, Dialogs& dialogs, const ShowModal& showModal);

// UM_TopOpen: shows the Top 10 view Topform, not modal, read from
// "Kavrel.top" now. While a view of `main` is open it is only brought to
// the front, without reading the file again.
void showTopTen(QWidget* main, Sprache sprache);

// UM_TopDel: asks, and on Yes deletes "Kavrel.top". Every failure is silent.
void deleteTopTen(QWidget* main, Sprache sprache, Dialogs& dialogs);

// UM_Wortbank: asks for a word, normalises and tests it against the rules and
// against `wortschatz` (the vocabulary loaded at start), and writes it into
// the vocabulary file of `sprache` at its place. The running vocabulary is
// not changed: the word counts from the next start on.
void addWord(QWidget* main, Sprache sprache, const Wortschatz& wortschatz, Dialogs& dialogs);

// UM_Helpe: hands "KavrelD.html" (German) or "KavrelE.html" (English) to
// `open`. Nothing is reported when it cannot be opened.
void openHelp(Sprache sprache, const OpenDocument& open);

// UM_About: shows the about dialog Ueberfrm through `showModal`. Its homepage
// button asks first and, on OK, hands the homepage address to `open`.
void showAbout(QWidget* main, Sprache sprache, Dialogs& dialogs, const ShowModal& showModal,
               const OpenDocument& open);

}  // namespace kavrel::dialogs
