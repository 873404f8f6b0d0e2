#pragma once
// A RandomSource that returns a fixed sequence of numbers, over and over, and
// keeps a trace of what was asked of it: 'S' for a seeding, 'D' for a draw.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "game/RandomSource.h"

namespace kavrel::test {

class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<double> numbers = {0.0}) : numbers_(std::move(numbers)) {}

    void seedFromClock() override { trace += 'S'; }
    double next() override {
        trace += 'D';
        const double r = numbers_[next_ % numbers_.size()];
        ++next_;
        return r;
    }

    // Replaces the sequence; the next draw takes its first number.
    void script(std::vector<double> numbers) {
        numbers_ = std::move(numbers);
        next_ = 0;
    }

    // The number in the middle of the interval that draws value n of 1..range.
    static double forDraw(int n, int range) { return (n - 0.5) / range; }

    std::string trace;

  private:
    std::vector<double> numbers_;
    std::size_t next_ = 0;
};

}  // namespace kavrel::test
