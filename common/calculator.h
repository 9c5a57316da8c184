#pragma once

#include <string>
#include <string_view>

namespace ww {

// The calculator pop-up of the money fields: a display of at most 17 characters, two operands,
// a pending operator and a memory. Results are rounded to the cent digits of the field that
// opened it; errors go through the message routine.
class Calculator {
public:
    static constexpr int kMaxChars = 17;

    // What a keyboard key asks of the dialog.
    enum class KeyOutcome { Ignored, Handled, Put };

    // `fieldText` is what Get brings back; `roundDigits` the cent digits of the calling field.
    Calculator(std::string fieldText, int roundDigits);

    const std::string& Display() const { return display_; }
    bool RecallEnabled() const { return recallEnabled_; }
    // Set when the user chose to put the result into the field.
    bool PutKey() const { return putKey_; }

    // The buttons.
    void DigitKey(char digit);
    void PointKey();
    // '+', '-', '*', '/', '=' or '%'.
    void OperatorKey(char op);
    void ClearKey();     // "C"
    void AllClearKey();  // "AC"
    void SignKey();      // "+/-"
    void BackspaceKey();
    void RoundKey();   // "Rnd"
    void StoreKey();   // "Sto"
    void SumKey();     // "suM"
    void RecallKey();  // "rcL", only while enabled
    void GetKey();
    void PutKeyPressed();  // "Put"

    // A typed character: the buttons' keys, Enter ('\r') as "=", backspace as '\b'. Esc and the
    // window keys belong to the dialog.
    KeyOutcome Key(char32_t key);

private:
    enum Input {
        kNone = 0,
        kDigit = 1,
        kClear = 3,
        kOperator = 4,
        kGet = 5
    };  // a point counts as a digit

    void Reset();
    double DisplayValue() const;

    const std::string fieldText_;
    const int roundDigits_;
    std::string display_ = "0";
    double oper1_ = 0;
    double oper2_ = 0;
    double stored_ = 0;
    int numOper_ = 0;
    Input lastInput_ = kNone;
    char operFlag_ = ' ';
    bool decFlag_ = false;
    bool putKey_ = false;
    bool recallEnabled_ = false;
};

}  // namespace ww
