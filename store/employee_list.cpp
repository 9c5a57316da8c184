#include "store/employee_list.h"

#include <algorithm>
#include <array>

#include "common/message.h"
#include "store/data_module.h"

namespace ww {

RecListGeometry RecListGeometryFor(int recordCount) {
    static constexpr std::array<RecListGeometry, 9> kTable = {{{121, 48, 33},
                                                               {129, 56, 43},
                                                               {141, 68, 57},
                                                               {153, 80, 70},
                                                               {165, 92, 82},
                                                               {180, 108, 97},
                                                               {193, 120, 110},
                                                               {205, 132, 121},
                                                               {217, 144, 134}}};
    return kTable[std::clamp(recordCount, 2, 10) - 2];
}

bool ShowEmployeeList(TFrmDataModule& dm, const EmployeeChooser& choose) {
    TRecordSet& set = dm.RSEmployee;
    if (set.RecordCount() <= 1) {
        ShowMessage("The list window is not available when~there is only 1 record in the database");
        return false;
    }
    BuildEmployeeIndex(dm);
    const int selected = choose(dm.EmployeeIndex);
    if (selected < 0 || selected >= static_cast<int>(dm.EmployeeIndex.size())) return false;
    set.SetCurrentRecord(dm.EmployeeIndex[selected].Index + 1);
    set.GetRec();
    return true;
}

}  // namespace ww
