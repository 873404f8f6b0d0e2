#include "ui/dialogs/Flows.h"

namespace kavrel::dialogs {

void openHelp(Language language, const OpenDocument& open) {
    // Today's desktops have a viewer for HTML, not for the old help format.
    const QString document = language == Language::English ? QStringLiteral("KavrelE.html")
                                                           : QStringLiteral("KavrelD.html");
    if (open) open(document);
}

}  // namespace kavrel::dialogs
