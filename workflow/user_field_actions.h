#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/field_error.h"

namespace ww {

class TFrmDataModule;
struct EmployeeRec;

// The radio buttons of the action group, in the order of the stored UserAction values 0..7.
inline constexpr std::array<std::string_view, 8> kUserActionCaptions = {
    "No Action",
    "Percentage of Regular Wages",
    "Percentage of Gross Wages",
    "Multiplied by Regular Hours",
    "Multiplied by Total Hours",
    "Percentage of Net Pay",
    "Percentage of Federal Wages",
    "Percentage of Medicare Wages"};

inline constexpr std::string_view kMultiplierMissingText =
    "User Field Multiplier must be entered when~an Action to be calculated has been set";
inline constexpr std::string_view kMaximumMissingText =
    "Maximum amount to be paid/deducted must be entered";
inline constexpr std::string_view kActionMissingText =
    "When User Field Multiplier has been entered~an Action to be calculated must be set";
inline constexpr std::string_view kCancelSetupText =
    "Close this window and cancel User Defined Field Action Setup?";

// The maximum of an item without a setup, as a new employee has it.
inline constexpr double kNoUserMaximum = 999999.99;

// The three tax treatments of a user item; at most one is set.
enum class UserFlag { TaxExempt, TaxDeferred, CafePlan };

// The setup of one user item as the dialog shows it.
struct UserFieldSetup {
    double multiplier = 0;  // UserAmount
    int action = 0;         // UserAction 0..7
    double maximum = kNoUserMaximum;
    bool taxExempt = false;
    bool taxDeferred = false;
    bool cafePlan = false;

    bool operator==(const UserFieldSetup&) const = default;
};

// The "User Defined Field Action Setup" dialog apart from its controls: item 1..15 of the data
// module's working employee.
class UserFieldActions {
public:
    // Opening: the item's stored setup, an action outside 1..7 shown as "No Action", and the
    // flags only of the boxes the item has. Throws std::out_of_range for another item.
    UserFieldActions(TFrmDataModule& dm, int item);

    int Item() const { return item_; }
    // The item's name in the company record.
    std::string ItemName() const;
    const UserFieldSetup& Values() const { return values_; }

    // Earnings and deductions may be tax exempt; only deductions may be tax deferred or a
    // section 125/127 plan. A liability has none of the three.
    bool FlagEnabled(UserFlag flag) const;

    void SetMultiplier(double amount) { values_.multiplier = amount; }
    void SetMaximum(double amount) { values_.maximum = amount; }
    // Choosing an action other than "No Action" clears the maximum, so that it is entered
    // again for the new action.
    void ChooseAction(int action);
    // The boxes exclude each other: ticking one clears the other two, clearing one leaves all
    // three clear. A disabled box does not change.
    void SetFlag(UserFlag flag, bool on);

    // "&Ok": the first failing check; the field to focus is empty when there is none.
    FieldCheck Check() const;
    // "&Cancel": asks; OK resets the item (no action, multiplier 0, the maximum of no setup,
    // no flags) and gives true, the dialog then closes and stores that.
    bool ConfirmCancel();
    // "&Apply these settings to all employees": the dialog's values go into item k of every
    // employee record, each saved; the current employee is loaded again afterwards.
    void ApplyToAll();
    // Closing in any way: the values go into the working employee (saved by the caller).
    void Close();

private:
    void StoreInto(EmployeeRec& employee) const;

    TFrmDataModule& dm_;
    int item_;
    UserFieldSetup values_;
};

}  // namespace ww
