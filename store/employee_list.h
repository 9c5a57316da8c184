#pragma once

#include <functional>
#include <vector>

#include "store/employee_index.h"

namespace ww {

class TFrmDataModule;

// The size of the employee list dialog for a number of records (2 and more).
struct RecListGeometry {
    int dialogHeight;  // with the title bar
    int buttonsTop;
    int listHeight;
};
RecListGeometry RecListGeometryFor(int recordCount);

// Shows the index and gives the chosen position, -1 for none.
using EmployeeChooser = std::function<int(const std::vector<RecIndexData>& index)>;

// The employee list: with more than one employee, builds the index and lets `choose` pick an
// entry; a choice makes that employee current (its record is read into the working copy) and
// gives true. With a single employee it says the list is not available and gives false.
bool ShowEmployeeList(TFrmDataModule& dm, const EmployeeChooser& choose);

}  // namespace ww
