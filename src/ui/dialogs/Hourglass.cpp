#include "ui/dialogs/Hourglass.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace kavrel::dialogs {

namespace {

constexpr int kMomentMs = 25;

class Hourglass {
  public:
    Hourglass() = default;
    ~Hourglass() {
        if (shown_) QGuiApplication::restoreOverrideCursor();
    }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

    void waitAMoment() {
        if (!shown_) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            shown_ = true;
        }
        QEventLoop moment;
        QTimer::singleShot(kMomentMs, &moment, &QEventLoop::quit);
        moment.exec(QEventLoop::ExcludeUserInputEvents);
    }

  private:
    bool shown_ = false;
};

}  // namespace

bool withHourglass(const std::function<bool(const WhileWaiting&)>& change) {
    Hourglass hourglass;
    return change([&hourglass] { hourglass.waitAMoment(); });
}

}  // namespace kavrel::dialogs
