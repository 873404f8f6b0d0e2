#pragma once
// Ueberfrm, the about dialog: name, version, tag line, notice, terms, and a
// button that offers to open the maker's homepage. Modal; closed by OK,
// Escape, Enter or its close box.

#include <QDialog>

#include "game/Sprache.h"
#include "platform/Dialogs.h"
#include "ui/dialogs/Seams.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace kavrel::dialogs {

class Ueberfrm : public QDialog {
    Q_OBJECT
  public:
    // Centred on the screen; texts in `sprache`. The homepage question is
    // asked through `dialogs`; on OK the address goes to `openAddress`.
    Ueberfrm(QWidget* main, Sprache sprache, Dialogs& dialogs, OpenDocument openAddress);

  private:
    void buildHeader();
    void buildButtons();
    void buildTerms();
    void Form_Load();
    void Command1_Click();

    Sprache sprache_;
    Dialogs& dialogs_;
    OpenDocument openAddress_;
    QLabel* picIcon;
    QLabel* Label01;
    QLabel* Label02;
    QLabel* Label03;
    QLabel* Label04;
    QPushButton* cmdOK;
    QToolButton* Command1;  // a picture button: the house above its caption
    QFrame* Line1;
    QLabel* Label05;
};

}  // namespace kavrel::dialogs
