#include "common/dates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace ww {
namespace {

TEST(IsValidDate, Cases) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"01/15/2020", true},
        {"12/31/2020", true},
        {"01/01/0001", true},
        {"12/31/9999", true},
        // Leap years: every fourth, but not 1900.
        {"02/29/2020", true},
        {"02/29/2000", true},
        {"02/29/2019", false},
        {"02/29/1900", false},
        // Days and months out of range.
        {"02/30/2020", false},
        {"04/31/2020", false},
        {"01/32/2020", false},
        {"01/00/2020", false},
        {"13/01/2020", false},
        {"00/10/2020", false},
        {"01/01/0000", false},
        // Fewer than ten characters after dropping all but '/' and digits.
        {"1/2/2020", false},
        {"01/02/20", false},
        {"", false},
        {"  /  /    ", false},
        {"01-15-2020", false},
        // Other characters are dropped first.
        {" 01/15/2020 ", true},
        {"01/15/20x20", true},
        // Ten characters or more, but not three numbers.
        {"01//15/2020", false},
        {"01/15/2020/", false},
        // Three numbers in ten characters, not in the usual widths.
        {"01/1/02020", true},
        // Leading zeros count for nothing; a long number never wraps around into range.
        {"0000000001/15/2020", true},
        {"01/15/00000000002020", true},
        {"4294967297/15/2020", false},  // 2^32 + 1
        {"01/4294967311/2020", false},  // 2^32 + 15
        {"01/15/4294969316", false},    // 2^32 + 2020
        {"01/15/99999999999999999999", false},
        // An empty first or last number (the middle one is above).
        {"/0115/20201", false},
        {"01150/2020/", false},
        // Dropped as well: the characters next to '/' and '9' in the code table, bytes above 127.
        {".01/15/2020.", true},
        {"01/15:/2020", true},
        {"01/15\xB9/2020", true},
        {"01\xB9/15/20\x82", false},  // eight characters are left
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidDate(c.text), c.valid) << '"' << c.text << '"';
}

TEST(DaysBetween, SecondMinusFirst) {
    EXPECT_EQ(DaysBetween("01/01/2020", "01/08/2020"), 7);
    EXPECT_EQ(DaysBetween("01/08/2020", "01/01/2020"), -7);
    EXPECT_EQ(DaysBetween("02/28/2020", "03/01/2020"), 2);  // across the leap day
    EXPECT_EQ(DaysBetween("02/28/2019", "03/01/2019"), 1);
    EXPECT_EQ(DaysBetween("12/31/2019", "12/31/2020"), 366);
    EXPECT_EQ(DaysBetween("05/05/2020", "05/05/2020"), 0);
    EXPECT_EQ(DaysBetween("01/01/0001", "12/31/9999"), 3652058);
    EXPECT_EQ(DaysBetween("02/30/2020", "03/01/2020"), 0);  // invalid
    EXPECT_EQ(DaysBetween("03/01/2020", ""), 0);
}

TEST(DateInRange, BothEndsIncluded) {
    EXPECT_TRUE(DateInRange("11/25/2020", "11/25/2020", "12/16/2020"));
    EXPECT_TRUE(DateInRange("12/16/2020", "11/25/2020", "12/16/2020"));
    EXPECT_TRUE(DateInRange("12/01/2020", "11/25/2020", "12/16/2020"));
    EXPECT_FALSE(DateInRange("11/24/2020", "11/25/2020", "12/16/2020"));
    EXPECT_FALSE(DateInRange("12/17/2020", "11/25/2020", "12/16/2020"));
    EXPECT_FALSE(DateInRange("12/01/2019", "11/25/2020", "12/16/2020"));  // not by text order
    EXPECT_FALSE(DateInRange("12/01/2020", "11/25/2020", "12/16/2020x1"));
    EXPECT_FALSE(DateInRange("", "11/25/2020", "12/16/2020"));
}

TEST(AddDays, Cases) {
    EXPECT_EQ(AddDays("12/25/2020", 7), "01/01/2021");
    EXPECT_EQ(AddDays("02/28/2020", 1), "02/29/2020");
    EXPECT_EQ(AddDays("02/28/2019", 1), "03/01/2019");
    EXPECT_EQ(AddDays("03/01/2020", -1), "02/29/2020");
    EXPECT_EQ(AddDays("01/15/2020", 0), "01/15/2020");
    EXPECT_EQ(AddDays(" 1/15/2020x ", 0), "");  // nine characters: invalid
    EXPECT_EQ(AddDays("01/01/0001", -1), "");   // leaves the years 1 to 9999
    EXPECT_EQ(AddDays("12/31/9999", 1), "");
    EXPECT_EQ(AddDays("01/01/2020", 2000000000), "");
    EXPECT_EQ(AddDays("02/30/2020", 1), "");
}

TEST(AddMonths, ClampsTheDayToTheMonthsEnd) {
    EXPECT_EQ(AddMonths("01/31/2020", 1), "02/29/2020");
    EXPECT_EQ(AddMonths("01/31/2019", 1), "02/28/2019");
    EXPECT_EQ(AddMonths("03/31/2020", -1), "02/29/2020");
    EXPECT_EQ(AddMonths("05/31/2020", 1), "06/30/2020");
    EXPECT_EQ(AddMonths("11/15/2020", 2), "01/15/2021");
    EXPECT_EQ(AddMonths("01/15/2020", -13), "12/15/2018");
    EXPECT_EQ(AddMonths("02/29/2020", 12), "02/28/2021");
    EXPECT_EQ(AddMonths("12/15/9999", 1), "");
    EXPECT_EQ(AddMonths("01/15/0001", -1), "");
    EXPECT_EQ(AddMonths("01/15/2020", 12 * 65536), "");  // no wrap-around of the year
    EXPECT_EQ(AddMonths("13/15/2020", 1), "");
}

TEST(SplitDate, GivesTheNumbersOrZeros) {
    int m = -1, d = -1, y = -1;
    SplitDate("07/04/2020", m, d, y);
    EXPECT_EQ(m, 7);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(y, 2020);

    SplitDate("02/30/2020", m, d, y);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(y, 0);

    m = d = y = -1;
    SplitDate(kEmptyDateMask, m, d, y);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(y, 0);
}

TEST(MakeDate, WritesTwoDigitsTwoDigitsFourDigits) {
    EXPECT_EQ(MakeDate(7, 4, 2020), "07/04/2020");
    EXPECT_EQ(MakeDate(12, 31, 999), "12/31/0999");
    EXPECT_EQ(MakeDate(2, 29, 2020), "02/29/2020");
    EXPECT_EQ(MakeDate(2, 30, 2020), "");
    EXPECT_EQ(MakeDate(13, 1, 2020), "");
    EXPECT_EQ(MakeDate(1, 1, 10000), "");
    EXPECT_EQ(MakeDate(1, 257, 2020), "");  // not taken modulo a byte
}

TEST(LongDateText, FullMonthDayWithoutZeroFourDigitYear) {
    EXPECT_EQ(LongDateText("01/04/2020"), "January 4, 2020");
    EXPECT_EQ(LongDateText("12/31/2019"), "December 31, 2019");
    EXPECT_EQ(LongDateText("09/15/0999"), "September 15, 0999");
    EXPECT_EQ(LongDateText("02/30/2020"), "");
    EXPECT_EQ(LongDateText("  /  /    "), "");
}

TEST(TodayText, IsAValidDateWithinADayOfTheSystemClock) {
    const std::string today = TodayText();
    ASSERT_TRUE(IsValidDate(today)) << today;
    const std::chrono::year_month_day utc{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    const std::string utcText =
        MakeDate(static_cast<int>(static_cast<unsigned>(utc.month())),
                 static_cast<int>(static_cast<unsigned>(utc.day())), static_cast<int>(utc.year()));
    EXPECT_LE(std::abs(DaysBetween(utcText, today)), 1);
}

}  // namespace
}  // namespace ww
