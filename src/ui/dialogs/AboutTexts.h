#pragma once
// The texts of the about dialog that are ours to write: the notice of rights
// (the same in both languages) and the terms of distribution in each language.

#include <QString>

#include "game/Sprache.h"

namespace kavrel::dialogs {

// Label04: copyright and where to find the maker.
QString aboutNotice();
// Label05: the terms of use and distribution.
QString aboutTerms(Sprache sprache);
// The question before the homepage is opened: lines joined by a single CR,
// ending with one more CR.
QString homepageQuestion(Sprache sprache);

}  // namespace kavrel::dialogs
