#pragma once

#include <string>
#include <vector>

#include "store/employee_rec.h"

namespace ww {

class TFrmDataModule;

// Never a silent zero: after processing, names the employees paid in this payroll whose work
// state taxes wages but has no table in the state file, so that no state income tax was
// withheld for them. Employees exempt from state tax, or without state wages, are not named.
// The caller hands each employee to Add in the walk it makes anyway. Each list is told once per
// pay date of the open client, so Express, which processes and then opens manual entry, tells
// it once.
class StateTableNotice {
public:
    // Reads which jurisdictions tax wages without a table.
    explicit StateTableNotice(TFrmDataModule& dm);
    void Add(const EmployeeRec& employee);
    void Tell(TFrmDataModule& dm) const;

private:
    std::vector<bool> without_;
    std::string names_;
};

}  // namespace ww
