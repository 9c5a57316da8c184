#pragma once

#include <string>
#include <string_view>

namespace ww {

// The day shown by the calendar pop-up of a date field, as a "mm/dd/yyyy" text.
class CalendarDate {
public:
    // A valid date is shown as given; anything else shows `today`.
    void PutDate(std::string_view text, std::string_view today);
    const std::string& GetDate() const { return date_; }
    // The heading: month name, ", " and the year ("March, 2020").
    std::string GetMonthYear() const;

    void SetDate(int month, int day, int year);
    // The same day n months on, or the last day of a shorter month.
    void MoveMonths(int n);
    // 1 January of the year n years on.
    void MoveYears(int n);

private:
    std::string date_;
};

}  // namespace ww
