#include "store/record_navigator.h"

#include <bit>

#include "store/record_set.h"

namespace ww {

int TNavBtns::Count() const {
    return std::popcount(bits_);
}

RecordNavigator::RecordNavigator() {
    SetHints(kDefaultNavHints);
}

void RecordNavigator::SetRecordSet(TRecordSet* set) {
    recordSet_ = set;
    if (set) InitNavigator();
}

void RecordNavigator::SetVisibleButtons(TNavBtns buttons) {
    visible_ = buttons;
    Changed();
}

void RecordNavigator::SetAutoPerform(bool on) {
    autoPerform_ = on;
    InitNavigator();
}

void RecordNavigator::SetHints(const NavHints& hints) {
    for (int i = 0; i < kNavButtonCount; ++i) hints_[i] = hints[i];
    Changed();
}

void RecordNavigator::SetHint(TNavigationButtons button, std::string_view hint) {
    hints_[button] = hint;
    Changed();
}

void RecordNavigator::InitNavigator() {
    enabled_.fill(false);
    const TRecordSet* set = recordSet_;
    if (set && set->Active() && autoPerform_) {
        const bool bof = set->CurrentRecord() <= set->FirstRecord();
        const bool eof = set->CurrentRecord() >= set->LastRecord();
        const int count = set->RecordCount();
        enabled_[nbFirst] = enabled_[nbPrior] = !bof;
        enabled_[nbNext] = enabled_[nbLast] = !eof;
        enabled_[nbList] = count > 1;
        enabled_[nbNew] = count < set->MaxRec && !set->BrowseOnly();
        // The last remaining record can never be deleted from here.
        enabled_[nbDelete] = enabled_[nbList] && !set->BrowseOnly();
    }
    Changed();
}

void RecordNavigator::Click(TNavigationButtons button) {
    TRecordSet* set = recordSet_;
    if (!set || !set->Active() || !autoPerform_ || !visible_.Has(button) || !enabled_[button])
        return;
    action_ = static_cast<TButtonAction>(button);
    cancel_ = false;
    if (OnBeforeAction) OnBeforeAction(*this);
    if (cancel_) {
        cancel_ = false;
        return;
    }
    switch (action_) {
        case baFirst:
            set->FirstRec();
            break;
        case baNext:
            set->NextRec();
            break;
        case baPrior:
            set->PriorRec();
            break;
        case baLast:
            set->LastRec();
            break;
        case baList:
            if (OnBtnListClick) OnBtnListClick(*this);
            break;
        case baNew:
            set->NewRec();
            break;
        case baDelete:
            set->DeleteRec();
            break;
    }
    if (OnAfterAction) OnAfterAction(*this);
    InitNavigator();
}

void RecordNavigator::KeyDownHandler(char32_t key, bool altAlone) {
    if (!altAlone) return;
    if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
    static constexpr std::u32string_view kKeys = U"FNPLIED";
    const std::size_t at = kKeys.find(key);
    if (at != std::u32string_view::npos) Click(static_cast<TNavigationButtons>(at));
}

void RecordNavigator::Changed() {
    if (OnStateChanged) OnStateChanged();
}

}  // namespace ww
