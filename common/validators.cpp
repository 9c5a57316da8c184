#include "common/validators.h"

#include <algorithm>
#include <array>

namespace ww {
namespace {

bool IsBlankChar(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlankChar(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankChar(text.back())) text.remove_suffix(1);
    return text;
}

// Whether text follows the pattern, where '9' stands for any digit and every other character
// for itself.
bool Matches(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == '9' ? !IsDigit(text[i]) : text[i] != pattern[i]) return false;
    }
    return true;
}

}  // namespace

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

bool IsValidSSN(std::string_view text) {
    const std::string_view ssn = Trimmed(text);
    if (!Matches(ssn, "999-99-9999") || ssn[0] == '9') return false;
    const std::string_view area = ssn.substr(0, 3);
    return area != "000" && area != "666" && ssn.substr(4, 2) != "00" &&
           ssn.substr(7, 4) != "0000" && ssn != "123-45-6789";
}

bool IsValidEIN(std::string_view text) {
    constexpr std::array<std::string_view, 15> kUnassigned = {
        "00", "07", "08", "09", "17", "18", "19", "28", "29", "49", "69", "70", "78", "79", "89"};
    const std::string_view ein = Trimmed(text);
    if (!Matches(ein, "99-9999999")) return false;
    return std::find(kUnassigned.begin(), kUnassigned.end(), ein.substr(0, 2)) == kUnassigned.end();
}

bool IsValidPhone(std::string_view text) {
    return Matches(Trimmed(text), "999-999-9999");
}

bool IsValidZip(std::string_view text) {
    const std::string_view zip = Trimmed(text);
    return Matches(zip, "99999") || Matches(zip, "99999-9999");
}

bool IsValidPTIN(std::string_view text) {
    return Matches(text, "P99999999");
}

bool IsValidRoutingNumber(std::string_view text) {
    const std::string_view rtn = Trimmed(text);
    if (!Matches(rtn, "999999999") || rtn[0] == '5') return false;
    int d[9];
    for (int i = 0; i < 9; ++i) d[i] = rtn[i] - '0';
    const int sum = 3 * (d[0] + d[3] + d[6]) + 7 * (d[1] + d[4] + d[7]) + (d[2] + d[5]);
    return d[8] == (10 - sum % 10) % 10;
}

std::string MaskedSSN(std::string_view ssn) {
    if (!IsValidSSN(ssn)) return {};
    return "***-**-" + std::string(Trimmed(ssn).substr(7));
}

std::string DoubleAmpersands(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

}  // namespace ww
