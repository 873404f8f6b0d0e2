#pragma once
// A MessageBoxes double for tests: records every box shown and answers from queues
// the test fills in advance, so no test ever waits on a modal box.

#include <QString>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/MessageBoxes.h"

namespace kavrel {

struct ShownBox {
    enum class Kind { Message, Input };
    Kind kind = Kind::Message;
    QString text;  // the message text, or the input box's prompt, as passed
    BoxStyle style = BoxStyle::Information;  // messages only
    QString title;
};

class ScriptedMessageBoxes final : public MessageBoxes {
  public:
    // Answers for the next message boxes, in order.
    void answerMessage(BoxAnswer answer) { messageAnswers_.push_back(answer); }
    // Answers for the next input boxes, in order; "" stands for Cancel.
    void answerInput(QString text) { inputAnswers_.push_back(std::move(text)); }

    // Every box shown, oldest first.
    const std::vector<ShownBox>& shown() const { return shown_; }
    // How many boxes found no queued answer. Such a message box answers as if
    // it had been closed (OK, No for a question, Cancel for OK and Cancel),
    // such an input box as if cancelled ("").
    int unscripted() const { return unscripted_; }

    // Called with each box as it is shown, before it answers: lets a test look
    // at the program while the box would be open.
    std::function<void(const ShownBox&)> onShow;

    BoxAnswer message(QWidget*, const QString& text, BoxStyle style,
                      const QString& title) override {
        record({ShownBox::Kind::Message, text, style, title});
        if (messageAnswers_.empty()) {
            ++unscripted_;
            return closedAnswer(style);
        }
        const BoxAnswer answer = messageAnswers_.front();
        messageAnswers_.pop_front();
        return answer;
    }

    QString input(QWidget*, const QString& prompt, const QString& title) override {
        record({ShownBox::Kind::Input, prompt, BoxStyle::Information, title});
        if (inputAnswers_.empty()) {
            ++unscripted_;
            return QString();
        }
        QString answer = inputAnswers_.front();
        inputAnswers_.pop_front();
        return answer;
    }

  private:
    static BoxAnswer closedAnswer(BoxStyle style) {
        switch (style) {
            case BoxStyle::Question:
                return BoxAnswer::No;
            case BoxStyle::WarningOkCancel:
                return BoxAnswer::Cancel;
            default:
                return BoxAnswer::Ok;
        }
    }

    void record(const ShownBox& box) {
        shown_.push_back(box);
        if (onShow) onShow(box);
    }

    std::deque<BoxAnswer> messageAnswers_;
    std::deque<QString> inputAnswers_;
    std::vector<ShownBox> shown_;
    int unscripted_ = 0;
};

}  // namespace kavrel
