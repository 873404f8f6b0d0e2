#include "platform/ClockRandomSource.h"

#include <QTime>
#include <cmath>
#include <utility>

namespace kavrel {

namespace {

// SplitMix64 (Steele, Lea, Flood 2014), written out rather than taken from
// <random>: the standard distributions map the same seed to different numbers
// in different libraries, and this one fits in a few lines.
std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

double secondsSinceMidnight() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

ClockRandomSource::ClockRandomSource(std::function<double()> clock)
    : clock_(std::move(clock)), state_(0x4B415652454CULL) {}

void ClockRandomSource::seedFromClock() {
    // Whole microseconds: a day has fewer than 2^37 of them, so the cast is
    // exact for every clock reading; anything odd is folded into range.
    const double seconds = clock_();
    const double micros = std::isfinite(seconds) ? std::fmod(std::fabs(seconds), 86400.0) * 1e6 : 0;
    std::uint64_t mixed = state_ ^ static_cast<std::uint64_t>(micros);
    state_ = splitMix(mixed);
}

double ClockRandomSource::next() {
    // The top 53 bits of one draw, scaled by 2^-53: every value is exact and
    // strictly below 1.
    return double(splitMix(state_) >> 11) * 0x1.0p-53;
}

}  // namespace kavrel
