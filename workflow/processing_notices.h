#pragma once

#include <string>
#include <vector>

#include "store/employee_rec.h"

namespace ww {

// What processing tells the user about the employees it has just computed, once per payroll.
class ProcessingNotices {
public:
    // Notes what the calculation of `employee` left for the user to know.
    void Add(const EmployeeRec& employee);
    // Shows the notes, if any.
    void Show() const;

private:
    std::vector<std::string> withoutCity_;
};

}  // namespace ww
