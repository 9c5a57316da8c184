#include "common/dates.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

namespace ww {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days kFirstDay{std::chrono::year{1} / 1 / 1};
constexpr sys_days kLastDay{std::chrono::year{9999} / 12 / 31};

std::optional<year_month_day> FromNumbers(int m, int d, int y) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return {};
    const year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                             std::chrono::day{static_cast<unsigned>(d)}};
    if (!ymd.ok()) return {};
    return ymd;
}

// One pass over the text, without building the kept text: digits make up a number and '/'
// ends it, everything else is skipped. An empty number stays 0, which no month, day or year
// is. A number is capped once it passes every valid one, so that a long run of digits cannot
// wrap around into range.
std::optional<year_month_day> ParseDate(std::string_view text) {
    constexpr int kCap = 100000;
    int numbers[2] = {0, 0};
    int number = 0;  // the one being read
    int slashes = 0;
    std::size_t kept = 0;
    for (char c : text) {
        if (c == '/') {
            if (slashes == 2) return {};  // a fourth number
            numbers[slashes++] = number;
            number = 0;
            ++kept;
        } else if (c >= '0' && c <= '9') {
            number = std::min(number * 10 + (c - '0'), kCap);
            ++kept;
        }
    }
    if (kept < 10 || slashes != 2) return {};
    return FromNumbers(numbers[0], numbers[1], number);
}

std::string Format(const year_month_day& ymd) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()));
    return buf;
}

}  // namespace

bool IsValidDate(std::string_view text) {
    return ParseDate(text).has_value();
}

int DaysBetween(std::string_view a, std::string_view b) {
    const auto from = ParseDate(a);
    const auto to = ParseDate(b);
    if (!from || !to) return 0;
    return static_cast<int>((sys_days{*to} - sys_days{*from}).count());
}

bool DateInRange(std::string_view date, std::string_view low, std::string_view high) {
    const auto d = ParseDate(date);
    const auto lo = ParseDate(low);
    const auto hi = ParseDate(high);
    if (!d || !lo || !hi) return false;
    return sys_days{*lo} <= sys_days{*d} && sys_days{*d} <= sys_days{*hi};
}

std::string AddDays(std::string_view text, int n) {
    const auto d = ParseDate(text);
    if (!d) return {};
    const sys_days r = sys_days{*d} + std::chrono::days{n};
    if (r < kFirstDay || r > kLastDay) return {};
    return Format(year_month_day{r});
}

std::string LongDateText(std::string_view text) {
    static constexpr const char* kMonths[] = {"January", "February", "March",     "April",
                                              "May",     "June",     "July",      "August",
                                              "September", "October", "November", "December"};
    const auto d = ParseDate(text);
    if (!d) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s %u, %04d", kMonths[static_cast<unsigned>(d->month()) - 1],
                  static_cast<unsigned>(d->day()), static_cast<int>(d->year()));
    return buf;
}

std::string AddMonths(std::string_view text, int n) {
    const auto d = ParseDate(text);
    if (!d) return {};
    // Counted in months from year 0 so that no calendar type has to hold an out-of-range year.
    const long long total =
        static_cast<int>(d->year()) * 12LL + static_cast<unsigned>(d->month()) - 1 + n;
    if (total < 12 || total >= 10000 * 12LL) return {};
    const std::chrono::year y{static_cast<int>(total / 12)};
    const std::chrono::month m{static_cast<unsigned>(total % 12 + 1)};
    const std::chrono::day last = (y / m / std::chrono::last).day();
    return Format(y / m / std::min(d->day(), last));
}

void SplitDate(std::string_view text, int& month, int& day, int& year) {
    const auto d = ParseDate(text);
    month = d ? static_cast<int>(static_cast<unsigned>(d->month())) : 0;
    day = d ? static_cast<int>(static_cast<unsigned>(d->day())) : 0;
    year = d ? static_cast<int>(d->year()) : 0;
}

std::string MakeDate(int month, int day, int year) {
    const auto d = FromNumbers(month, day, year);
    return d ? Format(*d) : std::string();
}

std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return MakeDate(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

}  // namespace ww
