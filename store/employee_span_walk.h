#pragma once

#include <cstddef>
#include <functional>

#include "store/employee_rec.h"
#include "store/record_set.h"

namespace ww {

// A walk over every employee record, in file order, that reads only the bytes from field
// offset `first` up to `end` of each record, into their place in a scratch record that `visit`
// sees (its other fields stay zero). Nothing is written, and the working employee is not
// loaded with each record; as after any walk, the employee that was current is loaded again.
// For walks that look at a few fields, at a fraction of the cost of reading whole records.
void ForEachEmployeeSpan(TRecordSet& employees, std::size_t first, std::size_t end,
                         const std::function<void(const EmployeeRec&)>& visit);

}  // namespace ww
