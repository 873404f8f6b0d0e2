#include "ui/dialogs/Flows.h"
#include "ui/dialogs/Ueberfrm.h"

namespace kavrel::dialogs {

void showAbout(QWidget* main, Sprache sprache, Dialogs& dialogs, const ShowModal& showModal,
               const OpenDocument& open) {
    Ueberfrm about(main, sprache, dialogs, open);
    showModal(about);
}

}  // namespace kavrel::dialogs
