#include "common/dollar_field.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/message.h"
#include "common/number_text.h"
#include "common/parsers.h"
#include "common/rounding.h"

namespace ww {
namespace {

std::string GroupThousands(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

bool IsDigit(char32_t ch) {
    return ch >= '0' && ch <= '9';
}

}  // namespace

void DollarField::SetDollarDigits(int digits) {
    dollarDigits_ = std::clamp(digits, 0, 12);
}

void DollarField::SetCentDigits(int digits) {
    centDigits_ = std::clamp(digits, 0, 6);
}

double DollarField::Capped(double amount) {
    return std::min(amount, kLargest);
}

std::string DollarField::DisplayText(double amount) const {
    const double rounded = RoundTo(amount, centDigits_);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", centDigits_, std::fabs(rounded));
    const std::string fixed = buf;
    const std::size_t point = fixed.find('.');
    std::string text = GroupThousands(fixed.substr(0, point));
    if (point != std::string::npos) text += fixed.substr(point);
    if (Currency && (centDigits_ == 0 || centDigits_ == 2)) text = "$" + text;
    return rounded < 0 ? "-" + text : text;
}

std::string DollarField::PlainText(std::string_view text) const {
    std::string kept;
    for (char c : text)
        if (c == '-' || c == '.' || (c >= '0' && c <= '9')) kept += c;
    if (kept.empty() || kept == "-") {
        kept = "0";
        if (centDigits_ > 0) kept += "." + std::string(centDigits_, '0');
    }
    return kept;
}

double DollarField::ReadAmount(std::string_view text) const {
    return RoundTo(ParseDecimal(PlainText(text)), centDigits_);
}

DollarField::KeyResult DollarField::Key(std::string& text, char32_t ch) {
    const bool digit = IsDigit(ch);
    if (FirstTime && (digit || ch == '.' || (ch == '-' && MinusKey))) text.clear();

    const bool known =
        ch == '\b' || ch == '\r' || ch == '-' || ch == '.' || digit || ch == 'C' || ch == 'c';
    if (!known) return KeyResult::Refuse;
    if ((ch == '-' || ch == '.') && text.find(static_cast<char>(ch)) != std::string::npos)
        return KeyResult::Refuse;
    if (ch == '-' && (!MinusKey || !text.empty())) return KeyResult::Refuse;
    if (ch == 'C' || ch == 'c') return KeyResult::Calculator;

    // The digit limits look at the whole text, wherever the caret is.
    const std::size_t point = text.find('.');
    if (point == std::string::npos && static_cast<int>(text.size()) == dollarDigits_ &&
        ch != '\b' && ch != '.')
        return KeyResult::Refuse;
    if (point != std::string::npos && static_cast<int>(text.size() - point - 1) == centDigits_ &&
        ch != '\b')
        return KeyResult::Refuse;

    const double typed = ParseDecimal(text + static_cast<char>(ch));
    if (MaxValue > 0 && typed > MaxValue) {
        ShowError("This field does not accept amounts greater than " + ShortestText(MaxValue));
        text.clear();
        return KeyResult::Refuse;
    }
    if (MinValue != 0 && typed < MinValue) {
        ShowError("This field does not accept amounts less than " + ShortestText(MinValue));
        text.clear();
        return KeyResult::Refuse;
    }
    if (ch != '\r') FirstTime = false;
    return KeyResult::Accept;
}

std::string DollarField::CalculatorResult(const std::string& text, std::string_view display) const {
    std::string result = text;
    if (static_cast<int>(display.size()) > MaxLength()) {
        ShowError("The calculator display will not~fit into the data entry field!");
    } else {
        result = display.substr(std::min(display.find_first_not_of(' '), display.size()));
    }
    if (!MinusKey && result.find('-') != std::string::npos) {
        ShowError("This field does not accept negative amounts!");
        result = "0.00";
    }
    return result;
}

}  // namespace ww
