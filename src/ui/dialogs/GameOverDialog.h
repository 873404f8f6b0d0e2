#pragma once
// The game-over dialog: shown modally when a result does not enter the
// Top 10. Its one way out is the OK button.

#include <QDialog>

#include "game/Language.h"

class QLabel;
class QPushButton;

namespace kavrel::dialogs {

class GameOverDialog : public QDialog {
    Q_OBJECT
  public:
    // Centred over `main`; texts in `language`.
    GameOverDialog(QWidget* main, Language language);

    // Escape and the window manager's close request do nothing: the dialog
    // has no close box, and OK is its one way out.
    void reject() override {}

  private:
    QLabel* messageLabel_;
    QPushButton* okButton_;
};

}  // namespace kavrel::dialogs
