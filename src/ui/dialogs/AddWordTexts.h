#pragma once
// The texts of adding a word: the input box and every answer to it, German
// and English side by side in AddWordTexts.cpp.

#include <QString>

#include "game/Language.h"
#include "vocabulary/AddWord.h"

namespace kavrel::dialogs {

struct AddWordTexts {
    QString prompt;
    QString title;
    QString ruleTitle;  // of the rule messages
    QString doneTitle;  // of "already known" and "done"
    QString done;
    // The vocabulary file would grow past what a start can load; titled like
    // the rule messages.
    QString full;
    QString failure;
    QString failureTitle;
};

AddWordTexts addWordTexts(Language language);

// The message of a rule, of a word the file cannot carry, or of "already
// known"; empty for Accepted.
QString checkMessage(Language language, WordCheck check);

}  // namespace kavrel::dialogs
