#include "ui/dialogs/AboutTexts.h"

#include <QStringList>

#include "ui/dialogs/Homepage.h"

namespace kavrel::dialogs {

QString aboutNotice() {
    return QStringLiteral("Copyright © 2026\nThe Kavrel contributors\n") + kHomepageHost;
}

QString aboutTerms(Language language) {
    if (language == Language::English) {
        return QStringLiteral(
            "Kavrel is free software: you may share and change it under the terms of the "
            "GNU General Public License, version 3 or (at your option) any later version. "
            "It comes WITHOUT ANY WARRANTY.");
    }
    return QStringLiteral(
        "Kavrel ist freie Software: Sie dürfen es unter den Bedingungen der GNU General "
        "Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version, "
        "weitergeben und verändern. Es wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt.");
}

QString homepageQuestion(Language language) {
    const QString host = kHomepageHost;
    QStringList lines;
    if (language == Language::English) {
        lines = {
            QStringLiteral(" Press the «OK» button, if you like to visit the author's homepage.  "),
            QStringLiteral(" You should be able to connect to the internet or should be"),
            QStringLiteral(" online already."),
            QString(),
            QStringLiteral(" This website will be visited:"),
            QString(),
            QStringLiteral(" ") + host,
        };
    } else {
        lines = {
            QStringLiteral(" Wenn Sie «OK» drücken, werden Sie auf die Homepage des Verfassers   "),
            QStringLiteral(" weitergeleitet. Dazu muß eine Verbindung ins Internet bestehen oder"),
            QStringLiteral(" aufgebaut werden können."),
            QString(),
            QStringLiteral(" Folgende Seite wird aufgerufen:"),
            QString(),
            QStringLiteral("  ") + host,
        };
    }
    return lines.join(QLatin1Char('\r')) + QLatin1Char('\r');
}

}  // namespace kavrel::dialogs
