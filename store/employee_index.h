#pragma once

#include <string>
#include <vector>

namespace ww {

struct EmployeeRec;
class TFrmDataModule;

// One entry of the alphabetical employee index.
struct RecIndexData {
    std::string Name;  // at most 40 characters
    int Index = 0;     // the employee's record number minus 1
};

inline constexpr std::size_t kIndexNameLength = 40;

// The entry text of an employee: last name, a blank and suffix, trimmed; then a tab (tabbed
// form) or ", " and the trimmed first name; cut to 40 characters.
std::string EmployeeIndexText(const EmployeeRec& employee, bool tabbed);

// Orders entries by name, case ignored; entries whose names are equal but for case keep their
// record order.
void SortEmployeeIndex(std::vector<RecIndexData>& index);

// Rebuilds dm.EmployeeIndex from the employee file when dm.EmployeeIndexStale is set, in the
// form chosen by dm.EmployeeIndexTabbed, and returns to the employee that was current. With a
// single employee the index is one entry without text for record 1 and stays stale.
void BuildEmployeeIndex(TFrmDataModule& dm);

}  // namespace ww
