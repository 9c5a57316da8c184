#include "common/number_text.h"

#include <cmath>
#include <cstdio>

#include "common/rounding.h"

namespace ww {

std::string ShortestText(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", x == 0 ? 0.0 : x);
    return buf;
}

std::string FormatFloat(std::string_view pattern, double x) {
    const std::size_t first = pattern.find_first_of(",0.");
    if (first == std::string_view::npos) return std::string(pattern);
    const std::size_t last = pattern.find_last_of(",0.");
    const std::string_view number = pattern.substr(first, last - first + 1);
    const std::size_t point = number.find('.');
    const int decimals = point == std::string_view::npos
                             ? 0
                             : static_cast<int>(number.size() - point - 1);
    const double rounded = RoundTo(x, decimals);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(rounded));
    std::string digits = buf;
    std::string fraction;
    if (const std::size_t dot = digits.find('.'); dot != std::string::npos) {
        fraction = digits.substr(dot);
        digits.resize(dot);
    }
    std::string whole;
    const bool grouped = number.find(',') != std::string_view::npos;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0) whole += ',';
        whole += digits[i];
    }
    std::string text = std::string(pattern.substr(0, first)) + whole + fraction +
                       std::string(pattern.substr(last + 1));
    return rounded < 0 ? "-" + text : text;
}

}  // namespace ww
