#pragma once
// The texts of the about dialog that are ours to write: the notice of rights
// (the same in both languages) and the terms of distribution in each language.

#include <QString>

#include "game/Language.h"

namespace kavrel::dialogs {

// The notice label: copyright and where to find the maker.
QString aboutNotice();
// The terms label: the terms of use and distribution.
QString aboutTerms(Language language);
// The question before the homepage is opened: lines joined by a single CR,
// ending with one more CR.
QString homepageQuestion(Language language);

}  // namespace kavrel::dialogs
