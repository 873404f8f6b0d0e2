#pragma once
// The letter draw's randomness in a real game: a small generator seeded from
// the time of day.

#include <cstdint>
#include <functional>

#include "game/RandomSource.h"

namespace kavrel {

// Seconds since local midnight, with the fraction the clock gives (ms).
double secondsSinceMidnight();

class ClockRandomSource final : public RandomSource {
  public:
    // `clock` gives seconds since midnight; tests pass a fixed one.
    explicit ClockRandomSource(std::function<double()> clock = secondsSinceMidnight);

    // Mixes the time of day into the generator. Two seeds at the same instant
    // still go on to new numbers instead of repeating the last series.
    void seedFromClock() override;
    // Uniform in [0, 1), with 53 random bits.
    double next() override;

  private:
    std::function<double()> clock_;
    std::uint64_t state_;
};

}  // namespace kavrel
