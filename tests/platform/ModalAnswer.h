#pragma once
// Answers the next modal box of the real Qt dialogs from a timer, so a test
// can run QtMessageBoxes without anyone at the screen.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kavrel {

// Polls until a modal widget is open, then hands it to `act` (which must close
// it). Gives up after two seconds, so a box that never opens cannot stall.
inline void whenModalOpens(std::function<void(QWidget*)> act, int triesLeft = 200) {
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (triesLeft > 0) {
            whenModalOpens(std::move(act), triesLeft - 1);
        }
    });
}

}  // namespace kavrel
