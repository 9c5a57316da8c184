#pragma once

#include <string>
#include <string_view>

namespace ww {

// The rules of a money field, apart from the edit that shows it: what may be typed, how an
// amount is shown and how the text is read back. The amount travels through the text, so an
// amount written and read back comes back rounded to the field's cent digits.
class DollarField {
public:
    // The largest amount a field holds.
    static constexpr double kLargest = 999999999999.99;

    enum class KeyResult { Accept, Refuse, Calculator };

    bool MinusKey = true;        // a negative amount may be typed
    double MaxValue = 0;         // above 0: the largest amount accepted while typing
    double MinValue = 0;         // not 0: the smallest amount accepted while typing
    bool Currency = false;       // "$" in front, with 0 or 2 cent digits only
    bool RequiredField = false;  // the amount may not be left at 0
    // Set on entering the field; the first accepted editing key clears it.
    bool FirstTime = false;

    int DollarDigits() const { return dollarDigits_; }
    void SetDollarDigits(int digits);  // 0 to 12
    int CentDigits() const { return centDigits_; }
    void SetCentDigits(int digits);  // 0 to 6
    // Length limit of the edit: the digits, the point and nothing more.
    int MaxLength() const { return dollarDigits_ + centDigits_ + 1; }

    // The amount as the field shows it: grouped thousands, the cent digits, "$" with Currency.
    std::string DisplayText(double amount) const;
    // The text stripped to '-', '.' and digits; "0.00" (with the field's cent digits) when
    // nothing or only "-" is left.
    std::string PlainText(std::string_view text) const;
    // The plain text converted and rounded to the cent digits (0 when it is no number).
    double ReadAmount(std::string_view text) const;
    // The amount a field stores when given `amount`: at most kLargest, no lower bound.
    static double Capped(double amount);

    // A character typed into `text`: rules for the digits before and after the point, the minus
    // sign and the range. `text` may be cleared (on the first key, or after a range message).
    // The character is inserted by the edit only on Accept; Calculator means "open the
    // calculator" and the character is consumed. Backspace is '\b', Enter '\r'.
    KeyResult Key(std::string& text, char32_t ch);

    // The text after the calculator put its display into the field holding `text`, with the
    // messages when it does not fit or is a negative amount the field refuses.
    std::string CalculatorResult(const std::string& text, std::string_view display) const;

private:
    int dollarDigits_ = 9;
    int centDigits_ = 2;
};

}  // namespace ww
