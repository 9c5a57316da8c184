#include "workflow/state_table_notice.h"

#include <string>
#include <vector>

#include "calc/state_table_status.h"
#include "common/message.h"
#include "store/data_module.h"
#include "store/states.h"
#include "workflow/employee_walk.h"

namespace ww {

namespace {

// Per jurisdiction: it taxes wages and its record holds no table.
std::vector<bool> StatesWithoutTable(TFrmDataModule& dm) {
    const int current = dm.RSState.CurrentRecord();
    const StateRec working = dm.State;
    std::vector<bool> without(kStateCount + 1, false);
    for (int i = 1; i <= kStateCount && i <= dm.RSState.RecordCount(); ++i) {
        dm.RSState.SetCurrentRecord(i);
        dm.RSState.GetRec();
        without[i] = TaxesWages(kStateCodes[i - 1]) && !HasWithholdingTable(dm.State);
    }
    if (current >= 1) dm.RSState.SetCurrentRecord(current);
    dm.State = working;
    return without;
}

}  // namespace

void TellStatesWithoutTable(TFrmDataModule& dm) {
    const std::vector<bool> without = StatesWithoutTable(dm);
    std::string names;
    ForEachEmployee(dm, [&](EmployeeRec& e) {
        const bool paid = e.GrossWages.Cur != 0 || e.NetPay.Cur != 0;
        if (paid && e.StateEarning.Cur > 0 && !e.StateExempt && !e.StWithExempt &&
            e.StateIndex >= 1 && e.StateIndex <= kStateCount && without[e.StateIndex])
            names += "~" + e.FullName.Str() + " (" +
                     std::string(kStateCodes[e.StateIndex - 1]) + ")";
        return false;
    });
    if (names.empty()) return;
    const std::string told = dm.ClientFileName + "|" + dm.Company.PayDate.Str() + names;
    if (told == dm.StateTableNoticeGiven) return;
    dm.StateTableNoticeGiven = told;
    ShowMessage("No state income tax was withheld for the following employees: their work "
                "state~taxes wages, but its state tax table is empty.~" +
                    names +
                    "~~Fill in the table on the state tables screen (or import the shipped "
                    "tables)~and process these employees again.",
                kAppTitle, MsgIcon::Warning, MsgButtons::OK);
}

}  // namespace ww
