#include "common/rounding.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ww {

double RoundTo(double x, int d) {
    if (!std::isfinite(x)) return 0;
    if (d < 0) d = 0;

    // "-D.DDDDDDDDDDDDDDDDDe+XX": 18 significant digits, independent of the locale.
    char buf[40];
    const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
    const std::string text(buf, written.ptr);
    const bool negative = text[0] == '-';
    const std::size_t first = negative ? 1 : 0;
    const std::size_t e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));

    // The digits with a leading '0' so that a carry out of the first digit has room:
    // 0.125 -> "0125000000000000000".
    std::string digits = "0" + text.substr(first, 1) + text.substr(first + 2, e - first - 2);
    const int intDigits = exponent + 2;  // digits before the decimal point, the added '0' included
    const int keep = intDigits + d;
    if (keep >= static_cast<int>(digits.size())) return x;  // nothing to cut off
    if (keep < 1) return 0;  // below half a unit of the last kept decimal

    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (digits[i] == '9') digits[i--] = '0';
        ++digits[i];
    }

    // The kept digits as an integer scaled by 10^-d: "-013e-2".
    const std::string rounded = (negative ? "-" : "") + digits + "e-" + std::to_string(d);
    double result = 0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), result);
    return result == 0 ? 0.0 : result;  // no negative zero
}

std::int64_t WholeDollars(double x) {
    const double r = RoundTo(x, 0);
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) return 0;
    return static_cast<std::int64_t>(r);
}

}  // namespace ww
