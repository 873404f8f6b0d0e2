#pragma once
// Loads the system's font configuration on a worker thread while the
// application object and the main window are being made. Qt loads it on the
// first text it measures, and waits for it there: fontconfig reads its
// configuration files and the caches of every font folder, a few
// milliseconds that the window's first appearance otherwise waits for.
// fontconfig initialises itself once per process, safely from any thread;
// when Qt gets there first, the two simply load it side by side.

#include <thread>

namespace kavrel {

class FontWarmUp {
  public:
    // Starts at once; does nothing where fontconfig is not used.
    FontWarmUp();
    // Waits for the worker, so that it never outlives main.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

  private:
    std::thread worker_;
};

}  // namespace kavrel
