#include "reports/output/postnet.h"

#include <string>

namespace ww {
namespace {

// The five bars of each digit, full bars marked 1 (weights 7, 4, 2, 1, 0).
constexpr const char* kDigitBars[10] = {"11000", "00011", "00101", "00110", "01001",
                                        "01010", "01100", "10001", "10010", "10100"};
constexpr double kPitch = 1.0 / 22;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool IsZipPlus4(std::string_view zip) {
    if (zip.size() != 10 || zip[5] != '-') return false;
    for (std::size_t i = 0; i < zip.size(); ++i)
        if (i != 5 && !IsDigit(zip[i])) return false;
    return true;
}

void DrawPostnet(ReportDocument& document, std::string_view zip, double left, double bottom,
                 double barWidth, double barHeight) {
    std::string digits;
    int sum = 0;
    for (char c : zip) {
        if (!IsDigit(c)) continue;
        digits += c;
        sum += c - '0';
    }
    digits += static_cast<char>('0' + (10 - sum % 10) % 10);

    std::string bars = "1";
    for (char d : digits) bars += kDigitBars[d - '0'];
    bars += '1';

    const ReportDocument::DrawState saved = document.State();
    document.SetFillColor(kBlack);
    double x = left;
    for (char bar : bars) {
        const double height = bar == '1' ? barHeight : barHeight * 0.4;
        document.Rectangle(x, bottom - height, x + barWidth, bottom, Paint::Fill);
        x += kPitch;
    }
    document.Restore(saved);
}

}  // namespace ww
