#include "ui/CounterBox.h"

#include <QFocusEvent>

namespace kavrel::ui {

void CounterBox::focusInEvent(QFocusEvent* event) {
    // A line edit selects all its text when Tab brings the focus; any other
    // reason leaves the selection alone.
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}

}  // namespace kavrel::ui
