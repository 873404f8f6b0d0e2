#pragma once
// What both event storms are seeded with: a letter draw from a seed, and the
// seed and the number of events, which the environment may set to replay a
// storm (KAVREL_SEED, KAVREL_EVENTS).

#include <cstdint>
#include <cstdlib>
#include <random>

#include "game/RandomSource.h"

namespace kavrel::robust {

class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void seedFromClock() override {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

  private:
    std::mt19937_64 engine_;
};

// The number in the environment variable `name`, or `fallback` when it is
// unset or empty.
inline std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

}  // namespace kavrel::robust
