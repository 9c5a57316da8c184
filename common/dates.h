#pragma once

#include <string>
#include <string_view>

namespace ww {

// Dates are "mm/dd/yyyy" texts. A text is read by keeping only '/' and digits; at least ten
// characters must remain, forming month/day/year with a real calendar day in the years 1 to 9999.
// The routines never throw: given a text that is not a valid date they answer as noted.

// The text of an empty date field.
inline constexpr std::string_view kEmptyDateMask = "  /  /    ";

bool IsValidDate(std::string_view text);

// The whole days from a to b (b minus a, negative when b is earlier); 0 when either is invalid.
int DaysBetween(std::string_view a, std::string_view b);

// low <= date <= high; false when any of the three is invalid.
bool DateInRange(std::string_view date, std::string_view low, std::string_view high);

// The date n days (or months) later, n may be negative; empty when the text is invalid or the
// result leaves the years 1 to 9999. Adding months keeps the day, cut to the month's last day
// (01/31/2020 plus one month is 02/29/2020).
std::string AddDays(std::string_view text, int n);
std::string AddMonths(std::string_view text, int n);

// Month, day and year of a valid date (characters 1-2, 4-5 and 7-10 of "mm/dd/yyyy");
// all 0 when the text is invalid.
void SplitDate(std::string_view text, int& month, int& day, int& year);

// "mm/dd/yyyy"; empty when the numbers are not a valid date.
std::string MakeDate(int month, int day, int year);

// A date written out as "mmmm d, yyyy" ("January 14, 2020"); empty when the text is invalid.
std::string LongDateText(std::string_view text);

// Today in the local time zone.
std::string TodayText();

}  // namespace ww
