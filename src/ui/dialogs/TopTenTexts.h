#pragma once
// The texts of the Top 10 view and of the question before the table is
// deleted, German and English side by side in TopTenTexts.cpp.

#include <QString>

#include "game/Language.h"
#include "topten/TopTen.h"

namespace kavrel::dialogs {

struct TopTenTexts {
    QString wordsHeader;  // the other headers, "Name" and "Score", are the same in both
    QString rank;         // "%1" is the rank, for assistive tools
    QString separator;    // what assistive tools say of the rule
    // What a screen reader is told of a rank: "%1" the rank, "%2" the name,
    // "%3" the words, "%4" the score; the counts in the singular when the
    // entry shows "1".
    QString spokenEntry;
    QString oneWord;
    QString words;
    QString onePoint;
    QString points;
    QString freeRank;   // "%1" the rank
    QString freeRanks;  // "%1" the first, "%2" the last
    QString closeTip;
    QString deleteQuestion;
    QString deleteTitle;
};

TopTenTexts topTenTexts(Language language);

// What a screen reader is told of rank `rank` as the view shows it: "Platz 1:
// Anna, 3 Worte, 120 Punkte" / "Rank 1: Anna, 3 words, 120 points".
QString spokenEntry(const TopTenTexts& texts, int rank, const TopTenEntry& entry);

// The ranks `first` to `last` that show nothing: "Plätze 2 bis 10 frei",
// "Platz 10 frei".
QString spokenFreeRanks(const TopTenTexts& texts, int first, int last);

}  // namespace kavrel::dialogs
