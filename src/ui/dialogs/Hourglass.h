#pragma once
// What the game shows while another instance of it in the same folder holds
// a file this one is about to change: the hourglass. The windows go on
// painting and the clearing timer goes on ticking; the player's clicks and
// keys wait until the file is free, which takes a moment (FileLock).

#include "platform/FileLock.h"

namespace kavrel::dialogs {

// The hourglass over the whole program from the first wait on, until it goes.
class Hourglass {
  public:
    Hourglass() = default;
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

    // Shows the hourglass and lets the windows paint for a moment.
    void waitAMoment();

  private:
    bool shown_ = false;
};

// Runs `change`, a rewrite that takes the lock of its file and calls the
// WhileWaiting it is given while another instance holds it; the hourglass
// shows from the first wait on, and the pointer is as before once `change`
// returns. Returns what `change` returns.
template <typename Change>
auto withHourglass(const Change& change) {
    Hourglass hourglass;
    return change(WhileWaiting([&hourglass] { hourglass.waitAMoment(); }));
}

}  // namespace kavrel::dialogs
