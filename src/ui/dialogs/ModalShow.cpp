/*
 * Provides a single ExecModal, built on first use and returned by reference on every call; its
 * showModal blocks in exec() until the dialog is closed.
 */
#include "ui/dialogs/ModalShow.h"

#include <QDialog>

namespace kavrel::dialogs {

namespace {

class ExecModal final : public ModalShow {
  public:
    void showModal(QDialog& dialog) override { dialog.exec(); }
};

}  // namespace

ModalShow& execModal() {
    // A function-local static, so every caller shares the same object for the life of the program.
    static ExecModal modal;
    return modal;
}

}  // namespace kavrel::dialogs
