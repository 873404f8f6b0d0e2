#pragma once
// Message box and input box behind an interface, so that the windows use the
// real modal boxes and tests script the answers without ever blocking.

#include <QString>

class QWidget;

namespace kavrel {

// The styles the program uses, with their classic numeric values.
enum class MsgStyle : int {
    Information = 64,     // information icon, OK
    Warning = 48,         // exclamation icon, OK
    Question = 36,        // question icon, Yes and No
    WarningOkCancel = 49  // exclamation icon, OK and Cancel
};

// The buttons a box can answer with, with their classic numeric values.
enum class MsgResult : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A line break in text is CR, alone or followed by LF. Closing the box
    // without a button counts as Cancel (or No for a question).
    virtual MsgResult message(QWidget* parent, const QString& text, MsgStyle style,
                              const QString& title) = 0;
    // The text typed; "" for Cancel.
    virtual QString input(QWidget* parent, const QString& prompt, const QString& title) = 0;
};

}  // namespace kavrel
