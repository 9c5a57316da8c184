#pragma once

#include "store/city_rec.h"
#include "store/employee_rec.h"
#include "store/state_rec.h"

namespace ww {

// The year of the employee's DateOfBirth; 0 when it is not a valid date.
int BirthYear(const EmployeeRec& employee);

// Pay components from rates and time, group-term life income, gross pay, retirement
// contributions and the ten taxable wage bases of the current period. `state` and `city` are
// the employee's work state and city: their exclusion flags decide which retirement and
// section 125 amounts come off the state and city wages. `birthYear` is BirthYear(employee),
// which a calculation of several passes reads once; without it the birth date is read here.
void ComputeGrossAndWageBases(EmployeeRec& employee, const StateRec& state, const CityRec& city,
                              int birthYear);
void ComputeGrossAndWageBases(EmployeeRec& employee, const StateRec& state, const CityRec& city);

// When GTLIAutoCalc is set: the period's imputed income of group-term life coverage above
// 50,000, by the employee's age in 2020 (from `birthYear`, BirthYear(employee)), less what the
// employee pays for it.
void ComputeGroupTermLife(EmployeeRec& employee, int birthYear);

// Each retirement plan with a percentage gets that percentage of FedEarnings.Cur, rounded to
// cents and limited to the plan's yearly maximum (higher for those born in 1970 or earlier; a
// `birthYear` of 0 counts as 1971); a plan without one keeps its current amount.
void ComputePensionPercentages(EmployeeRec& employee, int birthYear);

}  // namespace ww
