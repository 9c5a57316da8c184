#pragma once

#include "store/company_rec.h"
#include "store/employee_rec.h"

namespace ww {

// Gross pay (without tips unless the company counts them), total deductions, net pay and the
// employer's total liabilities of the current period.
void ComputeTotals(EmployeeRec& employee, const CompanyRec& company);

}  // namespace ww
