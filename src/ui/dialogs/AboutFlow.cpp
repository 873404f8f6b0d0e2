/*
 * Shows the about dialog modally: builds it on the stack over `main` and hands it to `showModal`,
 * which returns once it is closed.
 */
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/Flows.h"

namespace kavrel::dialogs {

void showAbout(QWidget* main, Language language, Dialogs& dialogs, const ShowModal& showModal,
               const OpenDocument& open) {
    AboutDialog about(main, language, dialogs, open);
    showModal(about);
}

}  // namespace kavrel::dialogs
