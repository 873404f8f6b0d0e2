// The time-seeded random source of a real game.

#include <gtest/gtest.h>

#include <array>

#include "platform/ClockRandomSource.h"

namespace kavrel {
namespace {

// The same clock reading must give the same 100 draws, so the seed depends on nothing but the
// reading and the state before it.
TEST(ClockRandomSource, SameClockGivesTheSameSeries) {
    ClockRandomSource a([] { return 43200.125; });
    ClockRandomSource b([] { return 43200.125; });
    a.seedFromClock();
    b.seedFromClock();
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next(), b.next());
}

TEST(ClockRandomSource, FractionsOfASecondMatter) {
    ClockRandomSource a([] { return 100.001; });
    ClockRandomSource b([] { return 100.002; });
    a.seedFromClock();
    b.seedFromClock();
    EXPECT_NE(a.next(), b.next());
}

// At an unchanged reading, a second seedFromClock() still changes the series. Seeding must
// therefore use more than the reading alone.
TEST(ClockRandomSource, ReseedingAtTheSameInstantDoesNotRepeat) {
    ClockRandomSource r([] { return 500.0; });
    r.seedFromClock();
    const double first = r.next();
    r.seedFromClock();
    EXPECT_NE(r.next(), first);
}

TEST(ClockRandomSource, DrawsAreUniformInZeroToOne) {
    ClockRandomSource r([] { return 1234.5; });
    r.seedFromClock();
    // 55 buckets, as the German letter table has 55 numbers.
    constexpr int kBuckets = 55;
    constexpr int kDraws = 55000;
    std::array<int, kBuckets> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const double x = r.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        // next() is below 1.0, so int(x * 55) lies in 0 to 54. For example, x = 0.999 gives bucket
        // 54, and the index stays inside the array.
        ++counts[std::size_t(int(x * kBuckets))];
    }
    // Expected 1000 per bucket; 1000 +- 150 is beyond five standard deviations.
    for (int c : counts) {
        EXPECT_GT(c, 850);
        EXPECT_LT(c, 1150);
    }
}

// Negative, huge, NaN and infinite readings must still give a draw in [0, 1) instead of failing or
// going out of range.
TEST(ClockRandomSource, OddClockReadingsAreHarmless) {
    for (double seconds : {-1.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()}) {
        ClockRandomSource r([seconds] { return seconds; });
        r.seedFromClock();
        const double x = r.next();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

// The real clock reading is checked against the length of one day, 86400 seconds.
TEST(SecondsSinceMidnight, IsWithinADay) {
    const double s = secondsSinceMidnight();
    EXPECT_GE(s, 0.0);
    EXPECT_LT(s, 86400.0);
}

}  // namespace
}  // namespace kavrel
