#pragma once
// Where the letter draw gets its randomness. Passed in, so a test can fix the
// numbers and replay a whole game exactly.

namespace kavrel {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Seeds the generator from the time of day (seconds since midnight, with
    // fraction). Called once before a deal of nine and before every redraw.
    virtual void seedFromClock() = 0;
    // The next number r with 0 <= r < 1.
    virtual double next() = 0;
};

}  // namespace kavrel
