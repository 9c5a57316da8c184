#pragma once

#include "store/employee_rec.h"
#include "store/federal_rec.h"

namespace ww {

// The federal income tax withheld for the current period (FederalTax.Cur) by the annualised
// percentage method, for a Form W-4 of 2020 or later (FW4Process) or an older one with
// allowances. FedEarnings.Cur becomes 0 for an employee exempt from federal income tax.
void ComputeFederalTax(EmployeeRec& employee, const FederalRec& federal);

// Whether the employee's Form W-4 knows head of household: only the 2020 form does. An older
// form is withheld by the single or the married schedule, whatever HeadOfHousehold says.
bool HasHeadOfHouseholdStatus(const EmployeeRec& employee);

}  // namespace ww
