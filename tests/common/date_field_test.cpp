#include "common/date_field.h"

#include <gtest/gtest.h>

#include <string_view>

#include "common/calendar_date.h"
#include "common/dates.h"

namespace ww {
namespace {

constexpr const char* kToday = "06/10/2020";  // a Wednesday

TEST(DateShortcut, KeysMoveAValidDate) {
    const struct {
        const char* text;
        char32_t key;
        const char* result;
    } cases[] = {
        {"02/28/2020", '+', "02/29/2020"},
        {"03/01/2020", '-', "02/29/2020"},
        {"12/31/2020", '+', "01/01/2021"},
        {"05/17/2020", 'Y', "01/01/2020"},
        {"01/01/2020", 'Y', "01/01/2019"},  // already the first of January
        {"05/17/2020", 'R', "12/31/2020"},
        {"12/31/2020", 'R', "12/31/2021"},
        {"05/17/2020", 'M', "05/01/2020"},
        {"05/01/2020", 'M', "04/01/2020"},
        {"01/01/2020", 'M', "12/01/2019"},
        {"02/10/2020", 'H', "02/29/2020"},
        {"02/29/2020", 'H', "03/31/2020"},  // already the last day
        {"01/15/2021", 'H', "01/31/2021"},
        {"02/28/2021", 'H', "03/31/2021"},
        {"12/31/2020", 'H', "01/31/2021"},
        {"06/10/2020", 'W', "06/07/2020"},  // Wednesday to the Sunday before
        {"06/07/2020", 'W', "05/31/2020"},  // a Sunday goes back a week
        {"06/10/2020", 'K', "06/13/2020"},
        {"06/13/2020", 'K', "06/20/2020"},  // a Saturday goes on a week
        {"05/17/2020", 'h', "05/31/2020"},  // letters in either case
        {"05/17/2020", 't', kToday},
        {"13/45/2020", 'T', kToday},        // T acts on any text
        {"  /  /    ", '+', "06/11/2020"},  // an empty field starts from today
        {"  /  /    ", 'W', "06/07/2020"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateShortcut(c.text, c.key, kToday), c.result)
            << c.text << " " << static_cast<char>(c.key);
}

TEST(DateShortcut, OtherKeysAndInvalidDatesGoToTheMask) {
    EXPECT_EQ(DateShortcut("05/17/2020", '5', kToday), std::nullopt);
    EXPECT_EQ(DateShortcut("05/17/2020", 'X', kToday), std::nullopt);
    for (char32_t key : std::u32string_view(U"+-YRMHWK"))
        EXPECT_EQ(DateShortcut("13/45/2020", key, kToday), std::nullopt);
    EXPECT_EQ(DateShortcut("05/1 /2020", '+', kToday), std::nullopt);
}

TEST(DateFieldChecks, CompleteInvalidDatesAndLeaving) {
    EXPECT_TRUE(IsCompleteInvalidDate("13/45/2020"));
    EXPECT_TRUE(IsCompleteInvalidDate("02/30/2020"));
    EXPECT_FALSE(IsCompleteInvalidDate("02/29/2020"));
    EXPECT_TRUE(IsCompleteInvalidDate("02/3 /2020"));   // a gap inside counts
    EXPECT_FALSE(IsCompleteInvalidDate("02/29/20  "));  // not yet typed in full
    EXPECT_FALSE(IsCompleteInvalidDate("  /  /    "));
    EXPECT_EQ(InvalidDateMessage("02/30/2020"), "02/30/2020 is not a valid date.");

    EXPECT_TRUE(MayLeaveDateField(kEmptyDateMask));
    EXPECT_TRUE(MayLeaveDateField("02/29/2020"));
    EXPECT_FALSE(MayLeaveDateField("02/29/20  "));
    EXPECT_FALSE(MayLeaveDateField("02/30/2020"));
}

TEST(CalendarDate, ShowsTheGivenDateOrTodayAndMovesByMonthsAndYears) {
    CalendarDate calendar;
    calendar.PutDate("03/15/2020", kToday);
    EXPECT_EQ(calendar.GetDate(), "03/15/2020");
    EXPECT_EQ(calendar.GetMonthYear(), "March, 2020");

    calendar.PutDate("  /  /    ", kToday);
    EXPECT_EQ(calendar.GetDate(), kToday);
    calendar.PutDate("02/30/2020", kToday);
    EXPECT_EQ(calendar.GetDate(), kToday);

    calendar.PutDate("01/31/2020", kToday);
    calendar.MoveMonths(1);
    EXPECT_EQ(calendar.GetDate(), "02/29/2020");  // the last day of the shorter month
    calendar.MoveMonths(-2);
    EXPECT_EQ(calendar.GetDate(), "12/29/2019");
    EXPECT_EQ(calendar.GetMonthYear(), "December, 2019");
    calendar.MoveYears(1);
    EXPECT_EQ(calendar.GetDate(), "01/01/2020");
    calendar.MoveYears(-1);
    EXPECT_EQ(calendar.GetDate(), "01/01/2019");
}

}  // namespace
}  // namespace ww
