#include "workflow/pay_period.h"

#include "common/dates.h"
#include "common/message.h"
#include "common/parsers.h"
#include "shell/command_states.h"
#include "store/data_module.h"
#include "workflow/period_close.h"

namespace ww {

PayPeriodFields PayPeriodFieldsOf(const CompanyRec& c) {
    PayPeriodFields f;
    f.PayDateFrom = c.PayDateFrom.Str();
    f.PayDateTo = c.PayDateTo.Str();
    f.PayDate = c.PayDate.Str();
    f.StartChkNum = std::to_string(c.StartChkNum);
    f.PayPeriodFilter = c.PayPeriodFilter <= 4 ? c.PayPeriodFilter : 0;
    return f;
}

FieldCheck CheckPayPeriod(const PayPeriodFields& f, bool generateChecks) {
    if (!IsValidDate(f.PayDateFrom))
        return FieldError{"PayDateFrom", "The starting pay period date is invalid."};
    if (!IsValidDate(f.PayDateTo) || DaysBetween(f.PayDateFrom, f.PayDateTo) == 0)
        return FieldError{"PayDateTo", "The ending pay period date is invalid."};
    if (DaysBetween(f.PayDateFrom, f.PayDateTo) < 0)
        return FieldError{"PayDateTo",
                          "The ending pay period date cannot be~before the starting pay period "
                          "date."};
    if (!IsValidDate(f.PayDate)) return FieldError{"PayDate", "The pay date is invalid"};
    if (!DateInRange(f.PayDate, "01/01/2020", "12/31/2020"))
        return FieldError{"PayDate", "The pay date must be within calendar year 2020"};
    if (generateChecks && ParseInteger(f.StartChkNum) == 0)
        return FieldError{"StartChkNum",
                          "The  starting check number cannot be  \"0\"~when generate checks has "
                          "been selected."};
    return std::nullopt;
}

void StorePayPeriod(const PayPeriodFields& f, CompanyRec& c) {
    c.PayDateFrom = f.PayDateFrom;
    c.PayDateTo = f.PayDateTo;
    c.PayDate = f.PayDate;
    c.StartChkNum = ParseInteger(f.StartChkNum);
    c.PayPeriodFilter = f.PayPeriodFilter <= 4 ? f.PayPeriodFilter : 0;
}

std::string StepCheckNumber(std::string_view text, bool up) {
    constexpr std::int32_t kLargest = 999999;
    std::int32_t n = ParseInteger(text);
    if (up && n < kLargest) ++n;
    if (!up && n > 0) --n;
    return std::to_string(n);
}

PayPeriodSetup::PayPeriodSetup(TFrmDataModule& dm) : dm_(dm) {
    dm.RequireWritable();
    Fields = PayPeriodFieldsOf(dm.Company);
    RefreshCloseButtons();
}

void PayPeriodSetup::RefreshCloseButtons() {
    const CommandStates states = ComputeCommandStates(dm_);
    closeMonth_ = states.closeMonth;
    closeQuarter_ = states.closeQuarter;
}

bool PayPeriodSetup::Confirm(std::string_view text) const {
    return ShowMessage(text, kAppTitle, MsgIcon::Warning, MsgButtons::YesNo, MsgResult::No) ==
           MsgResult::Yes;
}

FieldCheck PayPeriodSetup::Process() {
    accepted_ = false;
    if (FieldCheck error = CheckPayPeriod(Fields, dm_.Company.GenerateChk)) {
        ShowError(error->message);
        return error;
    }
    CompanyRec& c = dm_.Company;
    StorePayPeriod(Fields, c);
    int month = 0, day = 0, year = 0;
    SplitDate(c.PayDate.Bytes(), month, day, year);
    if (closeMonth_ && c.LastPostedMonth != 0 && c.LastPostedMonth != month &&
        !Confirm("The  pay date  you have entered  starts a new month and~and there are "
                 "employees with accumulated month-to-date~totals from a previous month.~~Do you "
                 "want to process this payroll anyway?~~"))
        return std::nullopt;
    const int quarter = c.CurrentQuarter;
    if (closeQuarter_ && quarter != 0 && (month < 3 * quarter - 2 || month > 3 * quarter) &&
        !Confirm("The  pay date  you have entered  starts a new quarter and~and there are "
                 "employees with accumulated quarter-to-date~totals from a previous quarter.~~Do "
                 "you want to process this payroll anyway?~~"))
        return std::nullopt;
    accepted_ = true;
    return std::nullopt;
}

void PayPeriodSetup::Cancel() {
    Fields.PayDate = std::string(kEmptyDateMask);
    StorePayPeriod(Fields, dm_.Company);
}

void PayPeriodSetup::CloseMonth() {
    ww::CloseMonth(dm_);
    RefreshCloseButtons();
}

void PayPeriodSetup::CloseQuarter() {
    ww::CloseQuarter(dm_);
    RefreshCloseButtons();
}

void PayPeriodSetup::Close() {
    dm_.RSCompany.PostRec();
}

}  // namespace ww
