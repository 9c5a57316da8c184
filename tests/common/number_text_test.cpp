#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ww {
namespace {

TEST(FormatFloat, PatternsOfAmountsRatesAndCheckFigures) {
    const struct {
        const char* pattern;
        double x;
        const char* expected;
    } cases[] = {
        {",0.00", 1234567.891, "1,234,567.89"},
        {",0.00", 999.995, "1,000.00"},  // rounding carries into a new group
        {",0.00", 0, "0.00"},
        {",0.00", 0.125, "0.13"},  // half away from zero
        {",0.00", 2.675, "2.68"},  // stored as 2.67499999..., a half in 15 digits
        {",0.00", -1234.5, "-1,234.50"},
        {",0.00", -0.004, "0.00"},  // no "-0.00"
        {"0.00", 1234.5, "1234.50"},
        {"***,0.00", 1234.56, "***1,234.56"},
        {"***,0.00", -5, "-***5.00"},
        {",0.000000", 15.5, "15.500000"},
        {",0.000000", 1234.1234567, "1,234.123457"},
        {"0", 12.5, "13"},
        {",0.00", NAN, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.pattern, c.x), c.expected) << c.pattern << " " << c.x;
}

}  // namespace
}  // namespace ww
