#pragma once

#include <string>
#include <vector>

#include "store/employee_rec.h"

namespace ww {

class TFrmDataModule;

// Whether an employee's current net pay, to the cent, is below zero: withholdings and
// deductions that exceed the pay, which no check can carry.
bool NetPayBelowZero(const EmployeeRec& employee);

// The names of the employees whose current net pay is below zero, in file order. The walk
// reads the saved records; the working employee is loaded again afterwards.
std::vector<std::string> EmployeesWithNetPayBelowZero(TFrmDataModule& dm);

// The warning naming those employees, one a line.
std::string NetPayBelowZeroText(const std::vector<std::string>& names);

// Shows the warning when some employee's net pay is below zero; false when none is.
bool WarnNetPayBelowZero(const std::vector<std::string>& names);

}  // namespace ww
