#pragma once
// Message box and input box behind an interface, so that the windows use the
// real modal boxes and tests script the answers without ever blocking.

#include <QString>

class QWidget;

namespace kavrel {

// The kinds of box the program shows: an icon and its buttons.
enum class BoxStyle {
    Information,     // information icon, OK
    Warning,         // exclamation icon, OK
    Question,        // question icon, Yes and No
    WarningOkCancel  // exclamation icon, OK and Cancel
};

// The buttons a box can answer with.
enum class BoxAnswer { Ok, Cancel, Yes, No };

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // A line break in text is CR, alone or followed by LF. Closing the box
    // without a button counts as Cancel (or No for a question).
    virtual BoxAnswer message(QWidget* parent, const QString& text, BoxStyle style,
                              const QString& title) = 0;
    // The text typed; "" for Cancel.
    virtual QString input(QWidget* parent, const QString& prompt, const QString& title) = 0;
};

}  // namespace kavrel
