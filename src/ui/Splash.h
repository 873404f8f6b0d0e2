#pragma once
// The language dialog of the first start: no title bar, both languages side
// by side, and two flag buttons. A button sets the language of this run,
// stores it in "Kavrel.ini" for the next start (a failure to write is
// ignored) and closes the dialog; there is no other way out.

#include <QDialog>
#include <optional>

#include "game/Sprache.h"

class QToolButton;

namespace kavrel::ui {

class Splash : public QDialog {
    Q_OBJECT
  public:
    explicit Splash(QWidget* parent = nullptr);

    // The language pressed; nothing when the dialog was closed otherwise.
    std::optional<Sprache> chosen() const { return chosen_; }

    QToolButton* Command1() const { return command1_; }  // "Deutsch"
    QToolButton* Command2() const { return command2_; }  // "English"

  protected:
    // The dialog has no key handling of its own: Escape does not close it.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void choose(Sprache language);

    std::optional<Sprache> chosen_;
    QToolButton* command1_ = nullptr;
    QToolButton* command2_ = nullptr;
};

}  // namespace kavrel::ui
