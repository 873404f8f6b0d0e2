#pragma once
// The texts of the Top 10 view and of the question before the table is
// deleted, German and English side by side in TopTenTexts.cpp.

#include <QString>

#include "game/Language.h"

namespace kavrel::dialogs {

struct TopTenTexts {
    QString wordsHeader;  // the other headers, "Name" and "Score", are the same in both
    QString rank;         // "%1" is the rank, for assistive tools
    QString separator;    // what assistive tools say of the rule
    QString closeTip;
    QString deleteQuestion;
    QString deleteTitle;
};

TopTenTexts topTenTexts(Language language);

}  // namespace kavrel::dialogs
