#pragma once
// The texts of the about dialog, German and English side by side in
// AboutTexts.cpp: its captions and tool tips, the notice of rights (the same
// in both languages), the terms of distribution and the question before the
// homepage is opened.

#include <QString>

#include "game/Language.h"

namespace kavrel::dialogs {

struct AboutTexts {
    QString title;
    QString version;  // "Version 1.2" / "V 1.2": the release being built
    QString homepageButton;
    QString homepageTip;  // also what assistive tools say of the button
    QString okTip;
    QString separator;  // what assistive tools say of the rule
    QString terms;      // the terms of use and distribution
    // The question before the homepage is opened: lines joined by a single
    // CR, ending with one more CR.
    QString homepageQuestion;
};

AboutTexts aboutTexts(Language language);

// The notice label: copyright and where to find the maker.
QString aboutNotice();

}  // namespace kavrel::dialogs
