#pragma once
// A ShowModal for tests: instead of running a modal loop it hands each dialog
// to the next scripted step, which plays the player's part on it (types,
// clicks) while the test looks at it. A dialog with no step left is left as
// it is and counted, so a flow that shows more dialogs than expected fails
// its test instead of hanging.

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace kavrel::dialogs::testing {

class ScriptedModal {
  public:
    using Step = std::function<void(QDialog&)>;

    void then(Step step) { steps_.push_back(std::move(step)); }

    // For the flows: a ShowModal that runs this script.
    std::function<void(QDialog&)> show() {
        return [this](QDialog& dialog) { run(dialog); };
    }

    // Object names of the dialogs shown, oldest first.
    const std::vector<QString>& shown() const { return shown_; }
    int unscripted() const { return unscripted_; }

    // Steps for the common moves.
    static void click(QDialog& dialog, const char* button) {
        if (auto* b = dialog.findChild<QPushButton*>(QLatin1String(button))) b->click();
    }
    static void type(QDialog& dialog, const char* field, const QString& text) {
        if (auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(field))) edit->setText(text);
    }

  private:
    void run(QDialog& dialog) {
        shown_.push_back(dialog.objectName());
        if (steps_.empty()) {
            ++unscripted_;
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(dialog);
    }

    std::deque<Step> steps_;
    std::vector<QString> shown_;
    int unscripted_ = 0;
};

}  // namespace kavrel::dialogs::testing
