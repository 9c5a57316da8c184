#include "common/calculator.h"

#include <utility>

#include "common/message.h"
#include "common/number_text.h"
#include "common/parsers.h"
#include "common/rounding.h"

namespace ww {

Calculator::Calculator(std::string fieldText, int roundDigits)
    : fieldText_(std::move(fieldText)), roundDigits_(roundDigits) {}

void Calculator::Reset() {
    oper1_ = oper2_ = stored_ = 0;
    numOper_ = 0;
    lastInput_ = kNone;
    operFlag_ = ' ';
    decFlag_ = false;
    putKey_ = false;
    recallEnabled_ = false;
}

double Calculator::DisplayValue() const {
    return ParseDecimal(display_);
}

void Calculator::DigitKey(char digit) {
    if (lastInput_ != kDigit) {
        display_.clear();
        decFlag_ = false;
    }
    if (static_cast<int>(display_.size()) < kMaxChars) {
        display_ += digit;
        lastInput_ = kDigit;
    }
}

void Calculator::PointKey() {
    if (lastInput_ != kDigit) {
        display_ = "0.";
    } else if (!decFlag_ && static_cast<int>(display_.size()) < kMaxChars) {
        display_ += '.';
    }
    decFlag_ = true;
    lastInput_ = kDigit;
}

void Calculator::OperatorKey(char op) {
    if (lastInput_ == kDigit || lastInput_ == kGet) ++numOper_;
    if (numOper_ == 1) {
        oper1_ = DisplayValue();
    } else if (numOper_ == 2) {
        oper2_ = DisplayValue();
        if (op == '%') {
            if (operFlag_ == '*' || operFlag_ == '/') {
                oper2_ = oper2_ / 100;
            } else if (operFlag_ == '+' || operFlag_ == '-') {
                oper2_ = oper2_ * oper1_ / 100;
            }
            op = '=';
        }
        switch (operFlag_) {
            case '*':
                oper1_ *= oper2_;
                break;
            case '+':
                oper1_ += oper2_;
                break;
            case '-':
                oper1_ -= oper2_;
                break;
            case '/':
                if (oper2_ != 0) {
                    oper1_ /= oper2_;
                } else {
                    ShowError("You cannot divide by zero");
                }
                break;
            case '=':
                oper1_ = oper2_;
                break;
        }
        oper1_ = RoundTo(oper1_, roundDigits_);
        display_ = ShortestText(oper1_);
        numOper_ = 1;
        if (static_cast<int>(display_.size()) > kMaxChars) {
            ShowError("The calculated result will not fit~into the calculator display!");
            Reset();
        }
    }
    lastInput_ = kOperator;
    operFlag_ = op;
}

void Calculator::ClearKey() {
    display_ = "0";
    lastInput_ = kClear;
    decFlag_ = false;
}

void Calculator::AllClearKey() {
    display_ = "0";
    oper1_ = oper2_ = 0;
    numOper_ = 0;
    lastInput_ = kNone;
    operFlag_ = ' ';
    decFlag_ = false;
}

void Calculator::SignKey() {
    if (display_.find('-') != std::string::npos) {
        display_.erase(0, 1);
    } else {
        display_.insert(0, 1, '-');
    }
}

void Calculator::BackspaceKey() {
    if (display_.size() <= 1) {
        ClearKey();
        return;
    }
    display_.pop_back();
    lastInput_ = kDigit;
    if (display_.find('.') == std::string::npos) decFlag_ = false;
    if (display_ == "-") ClearKey();
}

void Calculator::RoundKey() {
    display_ = ShortestText(RoundTo(DisplayValue(), 0));
    decFlag_ = false;
}

void Calculator::StoreKey() {
    stored_ = DisplayValue();
    recallEnabled_ = stored_ != 0;
}

void Calculator::SumKey() {
    stored_ += DisplayValue();
    recallEnabled_ = stored_ != 0;
}

void Calculator::RecallKey() {
    if (!recallEnabled_) return;
    display_ = ShortestText(stored_);
    lastInput_ = kGet;
}

void Calculator::GetKey() {
    display_ = fieldText_;
    lastInput_ = kGet;
    decFlag_ = display_.find('.') != std::string::npos;
}

void Calculator::PutKeyPressed() {
    putKey_ = true;
}

Calculator::KeyOutcome Calculator::Key(char32_t key) {
    if (key >= '0' && key <= '9') {
        DigitKey(static_cast<char>(key));
        return KeyOutcome::Handled;
    }
    if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
    switch (key) {
        case '.':
            PointKey();
            break;
        case '+':
        case '-':
        case '*':
        case '/':
        case '=':
        case '%':
            OperatorKey(static_cast<char>(key));
            break;
        case '\r':
            OperatorKey('=');
            break;
        case 'C':
            ClearKey();
            break;
        case 'A':
            AllClearKey();
            break;
        case '_':
            SignKey();
            break;
        case '\b':
            BackspaceKey();
            break;
        case 'R':
            RoundKey();
            break;
        case 'S':
            StoreKey();
            break;
        case 'M':
            SumKey();
            break;
        case 'L':
            if (!recallEnabled_) return KeyOutcome::Ignored;
            RecallKey();
            break;
        case 'G':
            GetKey();
            break;
        case 'P':
            PutKeyPressed();
            return KeyOutcome::Put;
        default:
            return KeyOutcome::Ignored;
    }
    return KeyOutcome::Handled;
}

}  // namespace ww
