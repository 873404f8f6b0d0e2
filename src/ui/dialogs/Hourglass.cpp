/*
 * The first waitAMoment sets an override wait cursor, and the destructor restores it only if it
 * was set. Each wait spins a nested event loop for kMomentMs, leaving user input queued.
 */
#include "ui/dialogs/Hourglass.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace kavrel::dialogs {

namespace {
constexpr int kMomentMs = 25;
}

Hourglass::~Hourglass() {
    // The flag pairs the single set with exactly one restore.
    if (shown_) QGuiApplication::restoreOverrideCursor();
}

void Hourglass::waitAMoment() {
    if (!shown_) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        shown_ = true;
    }
    QEventLoop moment;
    QTimer::singleShot(kMomentMs, &moment, &QEventLoop::quit);
    // exec() blocks until the single-shot timer quits the loop, about 25 ms later; painting and
    // timers still run in the meantime.
    moment.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace kavrel::dialogs
