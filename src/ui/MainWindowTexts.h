#pragma once
// The texts of the main window: its captions, its own message boxes, what a
// screen reader is told, each in German and English side by side.

#include <QString>
#include <QStringList>

#include "game/GameView.h"
#include "game/Language.h"

namespace kavrel::ui {

// The captions that applyEnglishTexts changes, "&" marking the access key.
struct MainWindowCaptions {
    QString rackFrame;
    QString wordLengthFrame;
    QString minLength3Option;
    QString minLength4Option;
    QString wordsLabel;
    QString lastWordsLabel;
    QString helpMenu;
    QString optionsMenu;
    QString gameMenu;
    QString quitAction;
    QString newGameAction;
    QString clearTopTenAction;
    QString showTopTenAction;
    QString level1Action;
    QString level2Action;
    QString level3Action;
    QString addWordAction;
    QString helpAction;
    QString aboutAction;
};

// The captions of a language: German at design, English put in their place
// by applyEnglishTexts.
MainWindowCaptions captionsIn(Language language);

// Captions that read the same in both languages.
inline constexpr char kWindowTitle[] = "Kavrel";
inline constexpr char kScoreLabel[] = "Score:";
inline constexpr char kTagline[] = "Eine Fromselei";
inline constexpr char kLevelMenuTitle[] = "&Level";
inline constexpr char kTopTenMenuTitle[] = "&Top 10";
inline constexpr char kGermanItemText[] = "&Deutsch";
inline constexpr char kEnglishItemText[] = "&English";
// The letter buttons at design; start-up deals over them.
inline constexpr const char* kDesignLetters[9] = {"A", "B", "C", "D", "*", "F", "G", "H", "I"};

struct MessageText {
    QString text;
    QString title;
};

// The goodbye box of every closing of the main window.
MessageText goodbyeMessage(Language running);
// The box after which the program ends when the vocabulary cannot be loaded.
MessageText vocabularyFatalMessage(Language running);
// The language items: in the language that was chosen, not the running one.
MessageText languageChosenMessage(Language chosen);

// What a screen reader says for the board, the rack and the counters: what a
// sighted player sees there.
// "A1 leer" / "A1 empty", "G7 H", "G7 H markiert" / "G7 H marked".
// picture: 1..29 for Placed and Marked.
QString cellName(Language language, int r, int c, TileKind kind, int picture);
// Where a cell is, as a player names it: "G7".
QString cellPlace(int r, int c);
// A sign as a screen reader says it: the letter, or "Joker" for "*".
QString signName(const QString& sign);
// "Buchstabe 1: E" / "Letter 1: E"; the joker is named.
QString letterButtonName(Language language, int k, const QString& sign);
// A label and the text beside it: "Worte: 3"; for an empty text the label alone.
QString labelledValue(const QString& label, const QString& value);

}  // namespace kavrel::ui
