#pragma once
// How a flow shows its modal dialogs. The program runs them with exec(); a
// test gets the finished dialog handed over and plays the player's part on
// it, so no test ever waits on a modal loop.

class QDialog;

namespace kavrel::dialogs {

class ModalShow {
  public:
    virtual ~ModalShow() = default;
    // Returns when the dialog has been closed.
    virtual void showModal(QDialog& dialog) = 0;
};

// The real one: dialog.exec().
ModalShow& execModal();

}  // namespace kavrel::dialogs
