#include "calc/state_screen.h"

#include "calc/browse_caption.h"
#include "calc/state_table_status.h"
#include "calc/tax_table_check.h"
#include "common/message.h"
#include "store/data_module.h"
#include "store/record_navigator.h"
#include "store/states.h"

namespace ww {

void StateScreen::Show() {
    const int current = dm_.Company.CurrentState;
    dm_.RSState.SetCurrentRecord(current >= 1 && current <= kStateCount ? current : 1);
    dm_.RSState.GetRec();
}

bool StateScreen::BrowseOnly() const {
    return dm_.RSState.BrowseOnly();
}

std::string StateScreen::Caption() const {
    const std::string code = dm_.State.StateCode.Str();
    std::string name = code;
    StateNameOf(code, name);
    return BrowseCaption("State Tax Rates Tables for " + name + " (" + code + ")", BrowseOnly());
}

std::string_view StateScreen::TableStatus() const {
    const int record = dm_.RSState.CurrentRecord();
    return TableStatusText(TableStatusOf(dm_.State, ShippedStateRecord(dm_.Folders, record)));
}

bool StateScreen::Leave() {
    if (BrowseOnly()) return true;
    if (!StateTableCheck(dm_.State)) {
        ShowError(kStateTableMessage);
        return false;
    }
    dm_.RSState.PostRec();
    return true;
}

void StateScreen::Attach(RecordNavigator& nav, std::function<void()> store,
                         std::function<void()> show, std::function<int()> chooseState) {
    nav.SetVisibleButtons(kBrowseNavButtons);
    nav.SetHints(kStateNavHints);
    nav.OnBeforeAction = [this, store](RecordNavigator& n) {
        store();
        if (!Leave()) n.Cancel();
    };
    nav.OnAfterAction = [this, show](RecordNavigator&) {
        dm_.Company.CurrentState = dm_.RSState.CurrentRecord();
        show();
    };
    nav.OnBtnListClick = [this, chooseState](RecordNavigator&) {
        const int chosen = chooseState();
        if (chosen < 0) return;
        dm_.RSState.SetCurrentRecord(chosen + 1);
        dm_.RSState.GetRec();
    };
    nav.SetRecordSet(&dm_.RSState);
}

}  // namespace ww
