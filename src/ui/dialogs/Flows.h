#pragma once
// The flows the main window starts beside the game: the end of a game, the
// Top 10 view and its deletion, adding a word, help and about.
//
// Every flow reads and writes its files by their bare names, so they lie in
// the working directory, and catches its own failures: none of them throws.
// Texts follow `language`; message and input boxes go through `boxes`.

#include "game/Language.h"
#include "game/Outcomes.h"
#include "platform/MessageBoxes.h"
#include "ui/dialogs/FlowServices.h"
#include "vocabulary/AddWord.h"

class QWidget;

namespace kavrel::dialogs {

// The end of a game, after its letter buttons were closed: reads
// "Kavrel.top"; a result that does not qualify gets the game-over dialog and
// leaves the file alone; otherwise the name entry dialog asks for the name
// and the new entry (name, words, score) is written into the table. A failed
// write is reported by the fatal message box. Both dialogs are shown
// through `showModal` and centred over `main`.
void runEndOfGame(QWidget* main, Language language, const GameResult& result, MessageBoxes& boxes,
                  const ShowModal& showModal);

// View Top 10: shows the Top 10 view, not modal, read from
// "Kavrel.top" now. While a view of `main` is open it is only brought to
// the front, without reading the file again. Each time the view becomes the
// active window, its entries as shown are handed to `tell`.
void showTopTen(QWidget* main, Language language, const TellScreenReader& tell = {});

// Delete Top 10: asks, and on Yes deletes "Kavrel.top". Every failure is silent.
void deleteTopTen(QWidget* main, Language language, MessageBoxes& boxes);

// Add a word: asks for a word, normalises and tests it against the rules and
// against `known` (the vocabulary loaded at start), and writes it into the
// vocabulary file of `language` at its place. The running vocabulary is not
// changed: the word counts from the next start on.
void addWord(QWidget* main, Language language, const KnownWord& known, MessageBoxes& boxes);

// Help: hands "KavrelD.html" (German) or "KavrelE.html" (English) to
// `open`. Nothing is reported when it cannot be opened.
void openHelp(Language language, const OpenDocument& open);

// About: shows the about dialog through `showModal`. Its homepage
// button asks first and, on OK, hands the homepage address to `open`.
void showAbout(QWidget* main, Language language, MessageBoxes& boxes, const ShowModal& showModal,
               const OpenDocument& open);

}  // namespace kavrel::dialogs
