#pragma once

#include <functional>
#include <string>

#include "store/employee_rec.h"

namespace ww {

// The city record an employee is taxed by. Deleting a city moves the later records of the
// shared city file while every client's employees keep their CityIndex, so the index is only
// trusted while the record there carries the employee's CityName: otherwise the first record
// of that name is the employee's city, and record 1 ("NONE", no city tax) when no record has
// it. An employee without a city name keeps the index. `cityName(n)` gives the name stored in
// record n of `count`; names compare without blanks around them and without regard to case.
int WorkCityIndex(const EmployeeRec& employee, int count,
                  const std::function<std::string(int)>& cityName);

// Whether the employee names a work city that the city file does not hold: such an employee
// is taxed as city 1 ("NONE") until the city is created again or another is chosen.
bool LacksWorkCity(const EmployeeRec& employee);

}  // namespace ww
