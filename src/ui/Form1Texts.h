#pragma once
// The texts of the main window and of its own message boxes, in both
// languages. Every window picks one of two fixed sets by the running language.

#include <QString>
#include <QStringList>

#include "game/Sprache.h"

namespace kavrel::ui {

// The captions that EnglischSetzen changes, "&" marking the access key.
struct Form1Captions {
    QString Frame1;
    QString Frame2;
    QString Option1;
    QString Option2;
    QString Label1;
    QString Label3;
    QString HM_Help;
    QString HM_Option;
    QString HM_Spiel;
    QString UM_Ende;
    QString UM_Neues;
    QString UM_TopDel;
    QString UM_TopOpen;
    QString UM_Level1;
    QString UM_Level2;
    QString UM_Level3;
    QString UM_Wortbank;
    QString UM_Helpe;
    QString UM_About;
};

// The design texts, and the ones EnglischSetzen puts in their place.
const Form1Captions& germanCaptions();
const Form1Captions& englishCaptions();

// Captions that read the same in both languages.
inline constexpr char kCaption[] = "Kavrel";
inline constexpr char kLabel2[] = "Score:";
inline constexpr char kLabel4[] = "Eine Fromselei";
inline constexpr char kHM_Level[] = "&Level";
inline constexpr char kHM_Top[] = "&Top 10";
inline constexpr char kUM_Deutsch[] = "&Deutsch";
inline constexpr char kUM_English[] = "&English";
// Command(1) .. Command(9) at design; start-up deals over them.
inline constexpr const char* kDesignLetters[9] = {"A", "B", "C", "D", "*", "F", "G", "H", "I"};

struct MessageText {
    QString text;
    QString title;
};

// The goodbye box of every closing of the main window.
MessageText goodbyeMessage(Sprache running);
// The box after which the program ends when the vocabulary cannot be loaded.
MessageText vocabularyFatalMessage(Sprache running);
// UM_Deutsch / UM_English: in the language that was chosen, not the running one.
MessageText languageChosenMessage(Sprache chosen);

// What a screen reader announces: "Wort gefunden: HAUS, 16 Punkte" /
// "Word found: HAUS, 16 points"; and the end of a game with its result.
QString foundNews(Sprache running, const QStringList& words, long points);
QString gameOverNews(Sprache running, long words, long points);

}  // namespace kavrel::ui
