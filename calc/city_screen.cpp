#include "calc/city_screen.h"

#include "calc/tax_table_check.h"
#include "common/message.h"
#include "store/data_module.h"
#include "store/record_navigator.h"

namespace ww {

void CityScreen::Show() {
    dm_.RSCity.GetRec();
}

bool CityScreen::BrowseOnly() const {
    return dm_.RSCity.BrowseOnly();
}

bool CityScreen::FieldsEnabled() const {
    return !BrowseOnly() && dm_.RSCity.CurrentRecord() != 1;
}

bool CityScreen::Leave() {
    if (BrowseOnly()) return true;
    if (!CityTableCheck(dm_.City)) {
        ShowError(kCityTableMessage);
        return false;
    }
    dm_.RSCity.PostRec();
    return true;
}

void CityScreen::Attach(RecordNavigator& nav, std::function<void()> store,
                        std::function<void()> show, std::function<void()> focusName) {
    nav.SetVisibleButtons({nbFirst, nbNext, nbPrior, nbLast, nbNew, nbDelete});
    nav.SetHints(kCityNavHints);
    nav.OnBeforeAction = [this, store](RecordNavigator& n) {
        if (n.Action() == baDelete) return;
        store();
        if (!Leave()) n.Cancel();
    };
    nav.OnAfterAction = [show, focusName](RecordNavigator& n) {
        show();
        if (n.Action() == baNew) focusName();
    };
    nav.SetRecordSet(&dm_.RSCity);
}

}  // namespace ww
