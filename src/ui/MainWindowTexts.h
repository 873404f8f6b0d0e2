#pragma once
// The texts of the main window and of its own message boxes, in both
// languages. Every window picks one of two fixed sets by the running language.

#include <QString>
#include <QStringList>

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

// The design texts, and the ones applyEnglishTexts puts in their place.
const MainWindowCaptions& germanCaptions();
const MainWindowCaptions& englishCaptions();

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

// What a screen reader announces: "Wort gefunden: HAUS, 16 Punkte" /
// "Word found: HAUS, 16 points"; and the end of a game with its result.
QString foundNews(Language running, const QStringList& words, long points);
QString gameOverNews(Language running, long words, long points);

}  // namespace kavrel::ui
