#pragma once
// The language dialog of the first start: no title bar, both languages side
// by side, and two flag buttons. A button chooses the language and closes
// the dialog; there is no other way out. The caller keeps the choice.

#include <QDialog>
#include <optional>

#include "game/Language.h"

class QToolButton;

namespace kavrel::ui {

class LanguageDialog : public QDialog {
    Q_OBJECT
  public:
    explicit LanguageDialog(QWidget* parent = nullptr);

    // The language pressed; nothing when the dialog was closed otherwise.
    std::optional<Language> chosen() const { return chosen_; }

    QToolButton* germanButton() const { return germanButton_; }    // "Deutsch"
    QToolButton* englishButton() const { return englishButton_; }  // "English"

  protected:
    // The dialog has no key handling of its own: Escape does not close it.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void choose(Language language);

    std::optional<Language> chosen_;
    QToolButton* germanButton_ = nullptr;
    QToolButton* englishButton_ = nullptr;
};

}  // namespace kavrel::ui
