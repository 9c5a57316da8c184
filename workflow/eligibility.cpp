#include "workflow/eligibility.h"

#include "common/dates.h"
#include "common/message.h"
#include "store/data_module.h"

namespace ww {
namespace {

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

EligibilityResult EligibilityOf(const EmployeeRec& e, const CompanyRec& c) {
    const std::string_view from = c.PayDateFrom.Bytes();
    const std::string_view to = c.PayDateTo.Bytes();
    const std::string_view suspend = e.DateSuspend.Bytes();
    const std::string_view suspendEnds = e.DateSuspEnds.Bytes();
    if (IsValidDate(suspend) && IsValidDate(suspendEnds) && IsValidDate(from) && IsValidDate(to) &&
        DaysBetween(suspend, from) >= 0 && DaysBetween(to, suspendEnds) >= 0)
        return kSuspended;
    const std::string_view resigned = e.DateResigned.Bytes();
    if (IsValidDate(resigned) && IsValidDate(from) && DaysBetween(resigned, from) > 0)
        return kTerminated;
    if (e.Deceased) return kDeceased;
    if (c.PayPeriodFilter != 0 && c.PayPeriodFilter != e.PayFrequency) return kOtherFrequency;
    return kEligible;
}

std::string EligibilityMessage(const EmployeeRec& e, EligibilityResult result) {
    std::string text = Trimmed(e.FullName.Str()) + " cannot be selected.~";
    switch (result) {
        case kEligible:
            return {};
        case kSuspended:
            return text + "This employee is suspended from " + e.DateSuspend.Str() + " to " +
                   e.DateSuspEnds.Str();
        case kTerminated:
            return text + "This employee has been terminated or resigned on " +
                   e.DateResigned.Str();
        case kDeceased:
            return text + "This employee is deceased.";
        case kOtherFrequency:
            return text +
                   "This employee's payroll frequency is not consistent with~the current payroll "
                   "frequency that is being processed.";
    }
    return {};
}

EligibilityResult EmployeeEligibility(TFrmDataModule& dm, bool showMessage) {
    const EligibilityResult result = EligibilityOf(dm.Employee, dm.Company);
    if (showMessage && result != kEligible) ShowError(EligibilityMessage(dm.Employee, result));
    return result;
}

}  // namespace ww
