#include "common/calendar_date.h"

#include <array>

#include "common/dates.h"

namespace ww {

void CalendarDate::PutDate(std::string_view text, std::string_view today) {
    const std::string_view chosen = IsValidDate(text) ? text : today;
    int month = 0;
    int day = 0;
    int year = 0;
    SplitDate(chosen, month, day, year);
    date_ = MakeDate(month, day, year);
}

std::string CalendarDate::GetMonthYear() const {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    int month = 0;
    int day = 0;
    int year = 0;
    SplitDate(date_, month, day, year);
    if (month == 0) return {};
    return std::string(kMonths[month - 1]) + ", " + std::to_string(year);
}

void CalendarDate::SetDate(int month, int day, int year) {
    const std::string date = MakeDate(month, day, year);
    if (!date.empty()) date_ = date;
}

void CalendarDate::MoveMonths(int n) {
    const std::string moved = AddMonths(date_, n);
    if (!moved.empty()) date_ = moved;
}

void CalendarDate::MoveYears(int n) {
    int month = 0;
    int day = 0;
    int year = 0;
    SplitDate(date_, month, day, year);
    SetDate(1, 1, year + n);
}

}  // namespace ww
