#pragma once
// The texts of the end of a game: the name entry, the game-over dialog and
// their message boxes, German and English side by side in EndOfGameTexts.cpp.

#include <QString>

#include "game/Language.h"

namespace kavrel::dialogs {

struct EndOfGameTexts {
    QString title;  // of both dialogs
    QString namePrompt;
    QString nameField;  // what assistive tools say of the name field
    // A name the Top 10 file cannot carry as typed.
    QString nameRefused;
    QString nameRefusedTitle;
    QString gameOver;
    QString writeFailure;
    QString writeFailureTitle;
};

EndOfGameTexts endOfGameTexts(Language language);

}  // namespace kavrel::dialogs
