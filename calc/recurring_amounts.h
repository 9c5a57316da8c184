#pragma once

#include "store/company_rec.h"
#include "store/employee_rec.h"

namespace ww {

// Copies the employee's recurring amounts into the current period: dependent care and fringe
// benefits, group-term life income (unless it is computed), health insurance, the nonqualified
// plan, and the user items that the company has named, each limited to its yearly maximum.
// A user item without a name keeps its current amount.
void ApplyRecurringAmounts(EmployeeRec& employee, const CompanyRec& company);

}  // namespace ww
