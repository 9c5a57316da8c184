#include "common/parsers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ww {
namespace {

TEST(ParseInteger, Cases) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"123", 123},
        {"  -42 ", -42},
        {"0042", 42},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        // Characters other than '-' and digits are dropped, even a decimal point.
        {"$1,234", 1234},
        {"1.5", 15},
        // Nothing left, a lone minus, a minus inside, out of range.
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {"1-2", 0},
        {"--5", 0},
        {"5-", 0},
        {"2147483648", 0},
        {"-99999999999999999999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ParseDecimal, Cases) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12.34", 12.34},
        {"$1,234.56", 1234.56},
        {" -0.5 ", -0.5},
        {".5", 0.5},
        {"-.25", -0.25},
        {"7.", 7},
        {"1e3", 13},  // the 'e' is dropped
        // Nothing that converts as a whole.
        {"", 0},
        {"-", 0},
        {".", 0},
        {"1.2.3", 0},
        {"1-2", 0},
        {"abc", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ParseDecimal, MinusZeroAndHugeNumbersGiveZero) {
    EXPECT_FALSE(std::signbit(ParseDecimal("-0.00")));
    EXPECT_EQ(ParseDecimal(std::string(400, '9')), 0);
}

}  // namespace
}  // namespace ww
