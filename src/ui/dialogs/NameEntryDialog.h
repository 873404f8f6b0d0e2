#pragma once
// The name entry for the Top 10: shown modally at the end of a game
// whose result qualifies. It closes only through its OK button, and only with
// a name the Top 10 file can carry, so the caller always gets a name.

#include <QDialog>
#include <QString>
#include <functional>

#include "game/Language.h"
#include "platform/MessageBoxes.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kavrel::dialogs {

class NameEntryDialog : public QDialog {
    Q_OBJECT
  public:
    // True when the Top 10 file can carry the name so that it reads back
    // exactly as typed.
    using NameCheck = std::function<bool(const QString&)>;

    // Centred over `main`; texts in `language`. A name that fails `fits` is
    // refused with a message through `boxes`, and the dialog stays open.
    NameEntryDialog(QWidget* main, Language language, MessageBoxes& boxes, NameCheck fits);

    // playerName once OK was accepted: the text exactly as typed, or
    // "Kavrel" when the field was empty. "Kavrel" too if it never was.
    QString playerName() const { return playerName_; }

    // Escape and the window manager's close request do nothing: the dialog
    // has no close box, and the Top 10 entry needs a name.
    void reject() override {}

  private:
    void acceptName();

    Language language_;
    MessageBoxes& boxes_;
    NameCheck fits_;
    QString playerName_;
    QLineEdit* nameField_;
    QLabel* messageLabel_;
    QPushButton* okButton_;
};

}  // namespace kavrel::dialogs
