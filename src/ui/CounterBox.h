#pragma once
// A counter of the side panel: a read-only box that shows a number. Reached
// by Tab it does not select its number, as a line edit would, so a screen
// reader reads it as its name (label and value), not as selected text.

#include <QLineEdit>

namespace kavrel::ui {

class CounterBox : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace kavrel::ui
