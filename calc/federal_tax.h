#pragma once

#include "store/employee_rec.h"
#include "store/federal_rec.h"

namespace ww {

// The federal income tax withheld for the current period (FederalTax.Cur) by the annualised
// percentage method, for a Form W-4 of 2020 or later (FW4Process) or an older one with
// allowances. FedEarnings.Cur becomes 0 for an employee exempt from federal income tax.
void ComputeFederalTax(EmployeeRec& employee, const FederalRec& federal);

}  // namespace ww
