#include "common/rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <string>

namespace ww {
namespace {

struct RoundCase {
    double x;
    int d;
    double expected;
};

TEST(RoundTo, HalfGoesAwayFromZeroOnTheFifteenDigitExpansion) {
    const RoundCase cases[] = {
        // Exactly half goes away from zero.
        {0.125, 2, 0.13},
        {12.5, 0, 13},
        {0.5, 0, 1},
        {-0.125, 2, -0.13},
        {-2.5, 0, -3},
        {1234567.125, 2, 1234567.13},
        // Decimal halves stored just below half (2.67499999999999982, 1.00499999999999989, ...)
        // are halves in 15 digits and go up.
        {2.675, 2, 2.68},
        {1.005, 2, 1.01},
        {0.285, 2, 0.29},
        {1.45, 1, 1.5},
        {1.2345, 3, 1.235},
        {-2.675, 2, -2.68},
        {1.355, 2, 1.36},
        {0.0115, 3, 0.012},
        // Products of cents and rates whose exact value is a half cent.
        {1270 * 1.45 / 100, 2, 18.42},
        {1270.0 * 0.0145, 2, 18.42},
        {1470 * 1.45 / 100, 2, 21.32},
        // Within 15 digits of a half, a double counts as the half it stands for.
        {0.49999999999999994, 0, 1},
        // Below half in the 15th digit stays below.
        {2.67499999999999, 2, 2.67},
        {18.4149999999999, 2, 18.41},
        // Stored just above half, with a carry into a new digit: 99.9950000000000045.
        {99.995, 2, 100.00},
        {999.996, 2, 1000.00},
        // The first significant digit lies right after the last kept decimal, or beyond it.
        {0.005, 2, 0.01},
        {0.004, 2, 0},
        {0.00049, 3, 0},
        {1e-20, 2, 0},
        {-1e-20, 2, 0},
        // Nothing to cut off: 1e15 and above have no decimals within 15 digits.
        {42, 2, 42},
        {1e15, 2, 1e15},
        {1e17, 2, 1e17},
        {1e300, 2, 1e300},
        {-123456789012345678.0, 0, -123456789012345678.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundTo(c.x, c.d), c.expected) << c.x << " to " << c.d << " decimals";
        EXPECT_EQ(RoundToByText(c.x, c.d), c.expected) << c.x << " to " << c.d << " decimals";
    }
}

// RoundTo takes an integer path for most values; it must give the text path's result bit for
// bit. Checked on every amount of a wide range of cents and mills, on halves and their
// neighbours, on exact ties of the 15-digit expansion and on random doubles of every size.
class RoundToAgreement : public ::testing::Test {
protected:
    void Check(double x, int d) {
        const double fast = RoundTo(x, d);
        const double text = RoundToByText(x, d);
        if (std::bit_cast<std::uint64_t>(fast) == std::bit_cast<std::uint64_t>(text)) return;
        if (++failures_ <= 10)
            ADD_FAILURE() << std::setprecision(21) << x << " to " << d << " decimals: " << fast
                          << " instead of " << text;
    }
    void CheckAround(double x, int d) {
        for (const double v : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300)}) {
            Check(v, d);
            Check(-v, d);
        }
    }
    void TearDown() override { EXPECT_EQ(failures_, 0); }

    std::mt19937_64 random_{20201231};
    int failures_ = 0;
};

TEST_F(RoundToAgreement, EveryAmountAndHalfOfARange) {
    for (int k = 0; k < 20000; ++k) {
        for (int d = 0; d <= 3; ++d) {
            Check(k / 1000.0, d);
            Check(k * 0.01, d);
            Check(-k * 0.001, d);
            const double half = (k + 0.5) / std::pow(10.0, d);
            CheckAround(half, d);
        }
    }
}

TEST_F(RoundToAgreement, ExactTiesOfTheFifteenDigitExpansion) {
    // j / 2^s within [10^k, 10^(k+1)) with s = 15 - k has 16 significant digits ending in 5.
    for (int k = -1; k <= 14; ++k) {
        const int s = 15 - k;
        const double low = std::ldexp(std::pow(10.0, k), s);
        std::uniform_real_distribution<double> pick(low, 10 * low);
        for (int i = 0; i < 1000; ++i) {
            const double j = std::floor(pick(random_)) + 0.0;
            for (int d = 0; d <= 4; ++d)
                CheckAround(std::ldexp(std::fmod(j, 2) ? j : j + 1, -s), d);
        }
    }
}

TEST_F(RoundToAgreement, RandomDoublesOfEverySize) {
    std::uniform_real_distribution<double> decade(-6, 17);
    std::uniform_int_distribution<int> decimals(0, 17);
    for (int i = 0; i < 150000; ++i) {
        const double x = std::pow(10.0, decade(random_));
        Check(x, i % 4);
        Check(-x, decimals(random_));
    }
}

TEST_F(RoundToAgreement, DecimalHalvesOfEverySize) {
    // The double nearest to q.5 x 10^-d, and its neighbours: where the 15th digit decides
    // between rounding up and down, at every magnitude up to 2^53 kept digits.
    std::uniform_real_distribution<double> digits(0, 16);
    for (int d = 0; d <= 6; ++d) {
        for (int i = 0; i < 20000; ++i) {
            const auto q = static_cast<std::uint64_t>(std::pow(10.0, digits(random_)));
            const std::string text = std::to_string(q) + "5e-" + std::to_string(d + 1);
            double half = 0;
            std::from_chars(text.data(), text.data() + text.size(), half);
            CheckAround(half, d);
        }
    }
}

TEST_F(RoundToAgreement, AroundTwoToThe53KeptDigits) {
    // From 2^53 kept digits on, the digits no longer convert to a double exactly.
    for (int d = 0; d <= 6; ++d) {
        const double limit = std::ldexp(1.0, 53) / std::pow(10.0, d);
        std::uniform_real_distribution<double> near(limit / 2, limit * 4);
        for (int i = 0; i < 20000; ++i) CheckAround(near(random_), d);
        double above = limit, below = limit;
        for (int i = 0; i < 2000; ++i) {
            CheckAround(above, d);
            CheckAround(below, d);
            above = std::nextafter(above, 1e300);
            below = std::nextafter(below, 0.0);
        }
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
    EXPECT_EQ(RoundCents(2.675), 2.68);    // 2.67499999999999982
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
