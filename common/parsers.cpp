#include "common/parsers.h"

#include <charconv>
#include <string>

namespace ww {
namespace {

std::string KeepOnly(std::string_view text, std::string_view keep) {
    std::string out;
    for (char c : text)
        if ((c >= '0' && c <= '9') || keep.find(c) != std::string_view::npos) out += c;
    return out;
}

// Converts all of s or gives 0.
template <typename T>
T ConvertWhole(const std::string& s) {
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size() ? value : T{};
}

}  // namespace

std::int32_t ParseInteger(std::string_view text) {
    return ConvertWhole<std::int32_t>(KeepOnly(text, "-"));
}

double ParseDecimal(std::string_view text) {
    const double value = ConvertWhole<double>(KeepOnly(text, "-."));
    return value == 0 ? 0.0 : value;  // "-0" reads as 0, not negative zero
}

}  // namespace ww
