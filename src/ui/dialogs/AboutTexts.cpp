/*
 * Builds the about dialog's texts in German or English from side-by-side pairs. `aboutTexts` fills
 * every field of `AboutTexts` at once, and the homepage question is assembled line by line.
 * `aboutNotice` is the same in both languages.
 */
#include "ui/dialogs/AboutTexts.h"

#include <QStringList>

#include "language/Bilingual.h"
#include "ui/dialogs/Homepage.h"

namespace kavrel::dialogs {

namespace {

QString homepageQuestion(Language language) {
    // Picks the German or English half of each pair for `language`.
    const auto in = [language](const Bilingual& text) { return text.in(language); };
    // The two empty strings become blank lines in the message box. The host line is indented by
    // two spaces in German and by one in English.
    const QStringList lines{
        in({u" Wenn Sie «OK» drücken, werden Sie auf die Homepage des Verfassers   ",
            u" Press the «OK» button, if you like to visit the author's homepage.  "}),
        in({u" weitergeleitet. Dazu muß eine Verbindung ins Internet bestehen oder",
            u" You should be able to connect to the internet or should be"}),
        in({u" aufgebaut werden können.", u" online already."}),
        QString(),
        in({u" Folgende Seite wird aufgerufen:", u" This website will be visited:"}),
        QString(),
        in({u"  ", u" "}) + kHomepageHost,
    };
    // Every line ends in CR, the last one included. The seven entries give six CRs between them
    // and a seventh at the end.
    return lines.join(QLatin1Char('\r')) + QLatin1Char('\r');
}

}  // namespace

AboutTexts aboutTexts(Language language) {
    const auto in = [language](const Bilingual& text) { return text.in(language); };
    // The fields are filled by name, in declaration order. `version` fills %1 with KAVREL_VERSION,
    // a value fixed at build time. `homepageTip` adds " besuchen" after the host in German and
    // leaves the bare host in English.
    return {
        .title = in({u"über Kavrel", u"about Kavrel"}),
        .version = in({u"Version %1", u"V %1"}).arg(QStringLiteral(KAVREL_VERSION)),
        .homepageButton = in({u"Homepage besuchen", u"Visit Author's Homepage"}),
        .homepageTip = QString(kHomepageHost) + in({u" besuchen", u""}),
        .okTip = in({u"Fenster schließen", u"Close"}),
        .separator = in({u"Trennlinie", u"Separator"}),
        .terms = in({u"Kavrel ist freie Software: Sie dürfen es unter den Bedingungen der GNU "
                     u"General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren "
                     u"Version, weitergeben und verändern. Es wird OHNE JEDE GEWÄHRLEISTUNG "
                     u"bereitgestellt.",
                     u"Kavrel is free software: you may share and change it under the terms of "
                     u"the GNU General Public License, version 3 or (at your option) any later "
                     u"version. It comes WITHOUT ANY WARRANTY."}),
        .homepageQuestion = homepageQuestion(language),
    };
}

QString aboutNotice() {
    return QStringLiteral("Copyright © 2026\nThe Kavrel contributors\n") + kHomepageHost;
}

}  // namespace kavrel::dialogs
