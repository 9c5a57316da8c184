#include "workflow/amount_in_words.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(AmountInWords, WordsOfEveryGroupAndScale) {
    const struct {
        double amount;
        const char* words;
    } cases[] = {
        {1234.56, "One Thousand Two Hundred Thirty Four and 56/100"},
        {0.45, "Zero and 45/100"},
        {100, "One Hundred and 00/100"},
        {1000000, "One Million and 00/100"},
        {15.07, "Fifteen and 07/100"},
        {2000017.5, "Two Million Seventeen and 50/100"},
        {1, "One and 00/100"},
        {10, "Ten and 00/100"},
        {19, "Nineteen and 00/100"},
        {20, "Twenty and 00/100"},
        {90.9, "Ninety and 90/100"},
        {111, "One Hundred Eleven and 00/100"},
        {999, "Nine Hundred Ninety Nine and 00/100"},
        // A group of 000 adds neither words nor its scale.
        {1000001000, "One Billion One Thousand and 00/100"},
        {5000000000000.01, "Five Trillion and 01/100"},
        {999999999999999.0,
         "Nine Hundred Ninety Nine Trillion Nine Hundred Ninety Nine Billion Nine Hundred Ninety "
         "Nine Million Nine Hundred Ninety Nine Thousand Nine Hundred Ninety Nine and 00/100"},
    };
    for (const auto& c : cases) EXPECT_EQ(AmountInWords(c.amount), c.words) << c.amount;
}

TEST(AmountInWords, BelowOneDollarNegativeAndOverflow) {
    EXPECT_EQ(AmountInWords(0), "Zero and 00/100");
    // Negative amounts read as zero dollars with the cents of the absolute amount.
    EXPECT_EQ(AmountInWords(-5.25), "Zero and 25/100");
    EXPECT_EQ(AmountInWords(-1234.56), "Zero and 56/100");
    // The amount as written out decides: 0.999 is a dollar, not "Zero and 00/100".
    EXPECT_EQ(AmountInWords(0.999), "One and 00/100");
    EXPECT_EQ(AmountInWords(0.994), "Zero and 99/100");
    // A quadrillion dollars needs a sixteenth digit.
    EXPECT_EQ(AmountInWords(1e15), "(Overflow)");
    EXPECT_EQ(AmountInWords(-1e15), "(Overflow)");
    EXPECT_EQ(AmountInWords(1e300), "(Overflow)");
}

}  // namespace
}  // namespace ww
