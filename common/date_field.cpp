#include "common/date_field.h"

#include "common/dates.h"

namespace ww {
namespace {

std::string LastOfMonth(int month, int year) {
    const std::string first = MakeDate(month, 1, year);
    return AddDays(AddMonths(first, 1), -1);
}

// 0 for Sunday to 6 for Saturday; 01/02/2000 was a Sunday.
int Weekday(std::string_view date) {
    return ((DaysBetween("01/02/2000", date) % 7) + 7) % 7;
}

char32_t Upper(char32_t key) {
    return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

}  // namespace

std::optional<std::string> DateShortcut(std::string_view text, char32_t key,
                                        std::string_view today) {
    key = Upper(key);
    if (key == 'T') return std::string(today);

    const std::u32string_view fillKeys = U"+-HKMRWY";
    if (fillKeys.find(key) == std::u32string_view::npos) return {};
    const std::string date = text == kEmptyDateMask ? std::string(today) : std::string(text);
    if (!IsValidDate(date)) return {};

    int month = 0;
    int day = 0;
    int year = 0;
    SplitDate(date, month, day, year);
    std::string result;
    switch (key) {
        case '+':
            result = AddDays(date, 1);
            break;
        case '-':
            result = AddDays(date, -1);
            break;
        case 'Y':
            result = MakeDate(1, 1, month == 1 && day == 1 ? year - 1 : year);
            break;
        case 'R':
            result = MakeDate(12, 31, month == 12 && day == 31 ? year + 1 : year);
            break;
        case 'M':
            result = day == 1 ? AddMonths(date, -1) : MakeDate(month, 1, year);
            break;
        case 'H': {
            const std::string last = LastOfMonth(month, year);
            if (last != MakeDate(month, day, year)) {
                result = last;
            } else {
                int m = 0, d = 0, y = 0;
                SplitDate(AddMonths(MakeDate(month, 1, year), 1), m, d, y);
                result = LastOfMonth(m, y);
            }
            break;
        }
        case 'W': {
            const int w = Weekday(date);
            result = AddDays(date, w == 0 ? -7 : -w);
            break;
        }
        case 'K': {
            const int w = Weekday(date);
            result = AddDays(date, w == 6 ? 7 : 6 - w);
            break;
        }
    }
    // A move beyond the years 1 to 9999 leaves the date alone.
    return result.empty() ? date : result;
}

std::string InvalidDateMessage(std::string_view text) {
    return std::string(text) + " is not a valid date.";
}

bool IsCompleteInvalidDate(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    const std::size_t trimmed = first == std::string_view::npos ? 0 : last - first + 1;
    return trimmed == 10 && !IsValidDate(text);
}

bool MayLeaveDateField(std::string_view text) {
    return text == kEmptyDateMask || IsValidDate(text);
}

}  // namespace ww
