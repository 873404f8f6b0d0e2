/*
 * Shows a dialog modally and returns once it has been closed.
 */
#include "ui/dialogs/Seams.h"

#include <QDialog>

namespace kavrel::dialogs {

void execModal(QDialog& dialog) {
    dialog.exec();
}

}  // namespace kavrel::dialogs
