#include "workflow/user_field_actions.h"

#include <stdexcept>
#include <string>

#include "calc/user_fields.h"
#include "common/message.h"
#include "store/data_module.h"
#include "workflow/employee_walk.h"

namespace ww {

UserFieldActions::UserFieldActions(TFrmDataModule& dm, int item) : dm_(dm), item_(item) {
    if (item < 1 || item > kUserItemCount)
        throw std::out_of_range("user item " + std::to_string(item) + " outside 1..15");
    const EmployeeRec& e = dm_.Employee;
    values_.multiplier = e.UserAmount(item);
    const int action = e.UserAction(item);
    values_.action = action < static_cast<int>(kUserActionCaptions.size()) ? action : 0;
    values_.maximum = e.UserMaxAmt(item);
    values_.taxExempt = FlagEnabled(UserFlag::TaxExempt) && e.UserTaxExempt(item);
    values_.taxDeferred = FlagEnabled(UserFlag::TaxDeferred) && e.UserTaxDeferred(item);
    values_.cafePlan = FlagEnabled(UserFlag::CafePlan) && e.UserCafePlan(item);
}

std::string UserFieldActions::ItemName() const {
    return dm_.Company.UserItemName(item_).Str();
}

bool UserFieldActions::FlagEnabled(UserFlag flag) const {
    if (flag == UserFlag::TaxExempt) return item_ < kFirstUserLiability;
    return item_ >= kFirstUserDeduction && item_ < kFirstUserLiability;
}

void UserFieldActions::ChooseAction(int action) {
    if (action < 0 || action >= static_cast<int>(kUserActionCaptions.size()))
        throw std::out_of_range("user action " + std::to_string(action) + " outside 0..7");
    values_.action = action;
    if (action != 0) values_.maximum = 0;
}

void UserFieldActions::SetFlag(UserFlag flag, bool on) {
    if (!FlagEnabled(flag)) return;
    values_.taxExempt = values_.taxDeferred = values_.cafePlan = false;
    if (!on) return;
    switch (flag) {
        case UserFlag::TaxExempt:
            values_.taxExempt = true;
            break;
        case UserFlag::TaxDeferred:
            values_.taxDeferred = true;
            break;
        case UserFlag::CafePlan:
            values_.cafePlan = true;
            break;
    }
}

FieldCheck UserFieldActions::Check() const {
    const UserFieldSetup& v = values_;
    if (v.action != 0 && v.multiplier == 0)
        return FieldError{"UserAmount", std::string(kMultiplierMissingText)};
    if (v.action != 0 && v.multiplier > 0 && v.maximum == 0)
        return FieldError{"UserMaxAmt", std::string(kMaximumMissingText)};
    if (v.action == 0 && v.multiplier > 0) return FieldError{"", std::string(kActionMissingText)};
    return {};
}

bool UserFieldActions::ConfirmCancel() {
    if (ShowMessage(kCancelSetupText, kAppTitle, MsgIcon::Question, MsgButtons::OKCancel,
                    MsgResult::Cancel) != MsgResult::OK)
        return false;
    values_ = UserFieldSetup{};
    return true;
}

void UserFieldActions::ApplyToAll() {
    BusyScope busy;
    // Saved first, so that the walk, which loads the current employee again from the file at its
    // end, does not drop what the recurring window stored into him before this dialog opened.
    dm_.RSEmployee.PostRec();
    ForEachEmployee(dm_, [this](EmployeeRec& e) {
        StoreInto(e);
        return true;
    });
}

void UserFieldActions::Close() {
    StoreInto(dm_.Employee);
}

void UserFieldActions::StoreInto(EmployeeRec& e) const {
    e.UserAmount(item_) = values_.multiplier;
    e.UserAction(item_) = static_cast<std::uint8_t>(values_.action);
    e.UserMaxAmt(item_) = values_.maximum;
    if (FlagEnabled(UserFlag::TaxExempt)) e.UserTaxExempt(item_) = values_.taxExempt;
    if (FlagEnabled(UserFlag::TaxDeferred)) e.UserTaxDeferred(item_) = values_.taxDeferred;
    if (FlagEnabled(UserFlag::CafePlan)) e.UserCafePlan(item_) = values_.cafePlan;
}

}  // namespace ww
