#include "common/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ww {
namespace {

struct RoundCase {
    double x;
    int d;
    double expected;
};

TEST(RoundTo, HalfGoesAwayFromZeroOnTheEighteenDigitExpansion) {
    const RoundCase cases[] = {
        // Exactly half goes away from zero.
        {0.125, 2, 0.13},
        {12.5, 0, 13},
        {0.5, 0, 1},
        {-0.125, 2, -0.13},
        {-2.5, 0, -3},
        {1234567.125, 2, 1234567.13},
        // Stored just below half: 2.67499999999999982, 1.00499999999999989, ...
        {2.675, 2, 2.67},
        {1.005, 2, 1.00},
        {0.285, 2, 0.28},
        {1.45, 1, 1.4},
        {1.2345, 3, 1.234},
        {0.49999999999999994, 0, 0},
        // Below half only from the 18th digit on: 1.35499999999999998, 0.0114999999999999998.
        {1.355, 2, 1.35},
        {0.0115, 3, 0.011},
        // Stored just above half, with a carry into a new digit: 99.9950000000000045.
        {99.995, 2, 100.00},
        {999.996, 2, 1000.00},
        // The first significant digit lies right after the last kept decimal, or beyond it.
        {0.005, 2, 0.01},
        {0.004, 2, 0},
        {0.00049, 3, 0},
        {1e-20, 2, 0},
        {-1e-20, 2, 0},
        // Nothing to cut off: 1e17 and above have no decimals within 18 digits.
        {42, 2, 42},
        {1e17, 2, 1e17},
        {1e300, 2, 1e300},
        {-123456789012345678.0, 0, -123456789012345678.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundTo(c.x, c.d), c.expected) << c.x << " to " << c.d << " decimals";
    }
}

TEST(RoundTo, ValuesThatCannotBeWrittenOutGiveZero) {
    EXPECT_EQ(RoundTo(std::numeric_limits<double>::quiet_NaN(), 2), 0);
    EXPECT_EQ(RoundTo(std::numeric_limits<double>::infinity(), 2), 0);
    EXPECT_EQ(RoundTo(-std::numeric_limits<double>::infinity(), 0), 0);
}

TEST(RoundTo, ResultIsNeverNegativeZero) {
    EXPECT_FALSE(std::signbit(RoundTo(-0.001, 2)));
    EXPECT_FALSE(std::signbit(RoundTo(-0.0, 2)));
}

TEST(RoundCents, RoundsToTwoDecimals) {
    EXPECT_EQ(RoundCents(10.005), 10.01);  // 10.0050000000000008
    EXPECT_EQ(RoundCents(2.675), 2.67);
}

TEST(WholeDollars, RoundsToAnInteger) {
    EXPECT_EQ(WholeDollars(12.5), 13);
    EXPECT_EQ(WholeDollars(-2.5), -3);
    EXPECT_EQ(WholeDollars(2.4999), 2);
    EXPECT_EQ(WholeDollars(9e18), 9000000000000000000LL);  // beyond the 32-bit range
    EXPECT_EQ(WholeDollars(1e300), 0);                     // beyond the 64-bit range
    EXPECT_EQ(WholeDollars(-1e19), 0);
    EXPECT_EQ(WholeDollars(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace ww
