#pragma once

#include "store/city_rec.h"
#include "store/employee_rec.h"
#include "store/state_rec.h"

namespace ww {

// The state income tax withheld for the current period (StateTax.Cur) by the annualised
// bracket table of the work state `state`, with its standard deduction, allowances and
// credits, Connecticut's exemption and credit factor, and Missouri's and Oregon's caps on the
// federal tax deducted. Reads FederalTax.Cur, so it runs after the federal step.
void ComputeStateTax(EmployeeRec& employee, const StateRec& state);

// The city income tax withheld for the current period (CityTax.Cur) by the table of the work
// city `city`; none for city 1 ("NONE").
void ComputeCityTax(EmployeeRec& employee, const CityRec& city);

}  // namespace ww
