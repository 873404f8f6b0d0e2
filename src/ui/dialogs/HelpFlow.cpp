#include "ui/dialogs/Flows.h"

namespace kavrel::dialogs {

void openHelp(Sprache sprache, const OpenDocument& open) {
    // Today's desktops have a viewer for HTML, not for the old help format.
    const QString document = sprache == Sprache::English ? QStringLiteral("KavrelE.html")
                                                         : QStringLiteral("KavrelD.html");
    if (open) open(document);
}

}  // namespace kavrel::dialogs
