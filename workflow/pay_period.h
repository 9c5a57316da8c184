#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/field_error.h"
#include "store/company_rec.h"

namespace ww {

class TFrmDataModule;

// The fields of the pay period dialog, as typed.
struct PayPeriodFields {
    std::string PayDateFrom;
    std::string PayDateTo;
    std::string PayDate;
    std::string StartChkNum;
    std::uint8_t PayPeriodFilter = 0;  // 0 all, 1 weekly, 2 biweekly, 3 semimonthly, 4 monthly
};

PayPeriodFields PayPeriodFieldsOf(const CompanyRec& company);

// The checks of the Process button in their order; the first failure names its field.
FieldCheck CheckPayPeriod(const PayPeriodFields& fields, bool generateChecks);

// Copies the fields into the company record (dates cut to 10 characters).
void StorePayPeriod(const PayPeriodFields& fields, CompanyRec& company);

// The check number after "+" (up) or "-" (down): one more, or one less but never below 0.
// The field holds six digits, so 999999 goes no higher.
std::string StepCheckNumber(std::string_view text, bool up);

// The pay period dialog apart from its window. Opening refuses a browse-only client; closing,
// however it happens, saves the company record.
class PayPeriodSetup {
public:
    explicit PayPeriodSetup(TFrmDataModule& dm);

    PayPeriodFields Fields;

    bool CloseMonthEnabled() const { return closeMonth_; }
    bool CloseQuarterEnabled() const { return closeQuarter_; }

    // The Process button: the checks (a failure is shown and its field returned), the fields
    // into the company record, then the new-month and new-quarter questions. Accepted() tells
    // whether the dialog closes.
    FieldCheck Process();
    bool Accepted() const { return accepted_; }

    // The Cancel button and Esc: no active period, the other fields kept.
    void Cancel();

    // The Close Month and Close Quarter buttons; the buttons then follow their commands again.
    void CloseMonth();
    void CloseQuarter();

    // Saves the company record; called when the dialog closes.
    void Close();

private:
    void RefreshCloseButtons();
    bool Confirm(std::string_view text) const;

    TFrmDataModule& dm_;
    bool closeMonth_ = false;
    bool closeQuarter_ = false;
    bool accepted_ = false;
};

}  // namespace ww
