#pragma once

#include "store/city_rec.h"
#include "store/employee_rec.h"
#include "store/state_rec.h"

namespace ww {

// Pay components from rates and time, group-term life income, gross pay, retirement
// contributions and the ten taxable wage bases of the current period. `state` and `city` are
// the employee's work state and city: their exclusion flags decide which retirement and
// section 125 amounts come off the state and city wages.
void ComputeGrossAndWageBases(EmployeeRec& employee, const StateRec& state, const CityRec& city);

// When GTLIAutoCalc is set: the period's imputed income of group-term life coverage above
// 50,000, by the employee's age in 2020, less what the employee pays for it.
void ComputeGroupTermLife(EmployeeRec& employee);

// Each retirement plan with a percentage gets that percentage of FedEarnings.Cur, limited to
// the plan's yearly maximum; a plan without one keeps its current amount.
void ComputePensionPercentages(EmployeeRec& employee);

}  // namespace ww
