#include "workflow/amount_in_words.h"

#include <cmath>
#include <cstdio>

#include "common/rounding.h"

namespace ww {
namespace {

constexpr const char* kUnits[10] = {"",      "One ", "Two ",   "Three ", "Four ",
                                    "Five ", "Six ", "Seven ", "Eight ", "Nine "};
constexpr const char* kTeens[10] = {"Ten ",      "Eleven ",  "Twelve ",    "Thirteen ",
                                    "Fourteen ", "Fifteen ", "Sixteen ",   "Seventeen ",
                                    "Eighteen ", "Nineteen "};
constexpr const char* kTens[10] = {"",       "",       "Twenty ",  "Thirty ", "Forty ",
                                   "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninety "};
constexpr const char* kScales[5] = {"Trillion ", "Billion ", "Million ", "Thousand ", ""};

// The words of 1..999, each word followed by a blank.
std::string GroupWords(int hundreds, int tens, int units) {
    std::string words;
    if (hundreds > 0) words += std::string(kUnits[hundreds]) + "Hundred ";
    if (tens == 1) return words + kTeens[units];
    return words + kTens[tens] + kUnits[units];
}

}  // namespace

std::string AmountInWords(double amount) {
    const double rounded = RoundCents(std::fabs(amount));
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", rounded);
    std::string text = buf;
    if (text.size() >= 19) return "(Overflow)";
    text.insert(0, 18 - text.size(), '0');  // fifteen digits, the point, two decimals

    std::string words;
    // The written-out amount decides, so 0.999 (a dollar once rounded) is not "Zero".
    if (amount > 0 && rounded >= 1) {
        for (int group = 0; group < 5; ++group) {
            const int h = text[group * 3] - '0';
            const int t = text[group * 3 + 1] - '0';
            const int u = text[group * 3 + 2] - '0';
            if (h == 0 && t == 0 && u == 0) continue;
            words += GroupWords(h, t, u) + kScales[group];
        }
    } else {
        words = "Zero ";
    }
    return words + "and " + text.substr(16, 2) + "/100";
}

}  // namespace ww
