#pragma once
// Form3, the game-over dialog: shown modally when a result does not enter the
// Top 10. Its one way out is the OK button.

#include <QDialog>

#include "game/Sprache.h"

class QLabel;
class QPushButton;

namespace kavrel::dialogs {

class Form3 : public QDialog {
    Q_OBJECT
  public:
    // Centred over `main`; texts in `sprache`.
    Form3(QWidget* main, Sprache sprache);

  private:
    QLabel* Label1;
    QPushButton* Command1;
};

}  // namespace kavrel::dialogs
