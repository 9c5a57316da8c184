#pragma once

#include <string>

#include "store/company_rec.h"
#include "store/employee_rec.h"

namespace ww {

class TFrmDataModule;

// Whether an employee is paid in the active pay period, tested in this order.
enum EligibilityResult {
    kEligible = 0,
    kSuspended = 1,   // suspended over the whole period
    kTerminated = 2,  // resigned before the first day of the period
    kDeceased = 3,
    kOtherFrequency = 4,  // paid at a frequency the period does not pay
};

EligibilityResult EligibilityOf(const EmployeeRec& employee, const CompanyRec& company);

// The message shown for a result other than kEligible.
std::string EligibilityMessage(const EmployeeRec& employee, EligibilityResult result);

// The working employee in the active period; with `showMessage` a refusal is shown as an error.
EligibilityResult EmployeeEligibility(TFrmDataModule& dm, bool showMessage);

}  // namespace ww
