#pragma once
// The about dialog: name, version, tag line, notice, terms, and a
// button that offers to open the maker's homepage. Modal; closed by OK,
// Escape, Enter (unless the homepage button has the focus: Enter presses
// that one) or its close box.

#include <QDialog>

#include "game/Language.h"
#include "platform/MessageBoxes.h"
#include "ui/dialogs/AboutTexts.h"
#include "ui/dialogs/FlowServices.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace kavrel::dialogs {

class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    // Centred on the screen; texts in `language`. The homepage question is
    // asked through `boxes`; on OK the address goes to `openAddress`.
    AboutDialog(QWidget* main, Language language, MessageBoxes& boxes, OpenDocument openAddress);

  private:
    void buildHeader();
    void buildButtons();
    void buildTerms();
    void nameForAssistiveTools();
    void askToVisitHomepage();

    AboutTexts texts_;
    MessageBoxes& boxes_;
    OpenDocument openAddress_;
    QLabel* icon_;
    QLabel* nameLabel_;
    QLabel* versionLabel_;
    QLabel* taglineLabel_;
    QLabel* noticeLabel_;
    QPushButton* okButton_;
    QToolButton* homepageButton_;  // a picture button: the house above its caption
    QFrame* separator_;
    QLabel* termsLabel_;
};

}  // namespace kavrel::dialogs
