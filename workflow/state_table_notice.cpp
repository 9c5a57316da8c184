#include "workflow/state_table_notice.h"

#include "calc/state_table_status.h"
#include "common/message.h"
#include "store/data_module.h"
#include "store/states.h"

namespace ww {

StateTableNotice::StateTableNotice(TFrmDataModule& dm) : without_(kStateCount + 1, false) {
    const int current = dm.RSState.CurrentRecord();
    const StateRec working = dm.State;
    const int records = dm.RSState.RecordCount();
    for (int i = 1; i <= kStateCount; ++i) {
        if (!TaxesWages(kStateCodes[i - 1])) continue;
        // A state file cut short has no record for the states after its last one.
        if (i > records) {
            without_[i] = true;
            continue;
        }
        dm.RSState.SetCurrentRecord(i);
        dm.RSState.GetRec();
        without_[i] = !HasWithholdingTable(dm.State);
    }
    if (current >= 1) dm.RSState.SetCurrentRecord(current);
    dm.State = working;
}

void StateTableNotice::Add(const EmployeeRec& e) {
    const bool paid = e.GrossWages.Cur != 0 || e.NetPay.Cur != 0;
    if (paid && e.StateEarning.Cur > 0 && !e.StateExempt && !e.StWithExempt &&
        e.StateIndex >= 1 && e.StateIndex <= kStateCount && without_[e.StateIndex]) {
        // The stored name ends in a blank when the suffix is blank.
        std::string name = e.FullName.Str();
        name.erase(name.find_last_not_of(' ') + 1);
        names_ += "~" + name + " (" + std::string(kStateCodes[e.StateIndex - 1]) + ")";
    }
}

void StateTableNotice::Tell(TFrmDataModule& dm) const {
    if (names_.empty()) return;
    const std::string told = dm.ClientFileName + "|" + dm.Company.PayDate.Str() + names_;
    if (told == dm.StateTableNoticeGiven) return;
    dm.StateTableNoticeGiven = told;
    ShowMessage("No state income tax was withheld for the following employees: their work "
                "state~taxes wages, but its state tax table is empty.~" +
                    names_ +
                    "~~Fill in the table on the state tables screen (or import the shipped "
                    "tables)~and process these employees again.",
                kAppTitle, MsgIcon::Warning, MsgButtons::OK);
}

}  // namespace ww
