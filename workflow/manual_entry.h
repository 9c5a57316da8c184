#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "store/employee_list.h"
#include "store/employee_rec.h"
#include "store/record_navigator.h"

namespace ww {

class TFrmDataModule;

// How a field of the manual entry window may be changed.
enum class EntryKind {
    Reprocess,  // editable; a change means the pay has to be computed again
    Edit,       // editable; an override that stands as typed
    Computed,   // shown only
};

// One field: a time field of the record or the Cur element of an accumulator.
struct EntryField {
    std::string_view name;  // the record field's name; empty for no field
    EntryKind kind = EntryKind::Computed;
    double EmployeeRec::*time = nullptr;
    PeriodTotals EmployeeRec::*totals = nullptr;
};

// One row of the window: a label and one or two fields.
struct EntryRow {
    std::string_view section;
    std::string_view label;  // a user-defined row is labelled with the company's name instead
    int userItem = 0;        // 1..15 for the user-defined rows
    EntryField first;
    EntryField second;  // empty name when the row has one field
};

// The rows in window order, section by section.
std::span<const EntryRow> ManualEntryRows();

inline constexpr std::string_view kNoValidEmployeesText =
    "Unable to display manual entry form~There are no valid employees for processing";

// The Manual Entry command's check before its window opens: refuses a browse-only client
// (throws), and shows kNoValidEmployeesText and gives false when no employee is eligible.
bool ManualEntryAvailable(TFrmDataModule& dm);

// The hours a pay clock entry stands for.
inline double PayClockHours(int hours, int minutes) {
    return hours + minutes / 60.0;
}

// The digits of a check number box's text, "0" when there are none.
std::string CheckNumberDigits(std::string_view text);

// The manual entry of one eligible employee at a time: the data module's working employee is
// the record being edited. The screen writes its fields in with Enter before every command,
// and shows the record again after it.
class ManualEntry {
public:
    // Loads the current employee, or the next eligible one after him.
    explicit ManualEntry(TFrmDataModule& dm);

    std::string Caption() const;
    std::string PayPeriodText() const;
    std::string PayDateText() const;
    std::string CheckNumberText() const;
    std::string RowLabel(const EntryRow& row) const;
    // The navigator buttons shown: all seven, and only the moving buttons for the sample
    // client.
    TNavBtns NavigatorButtons() const;

    double Value(std::string_view field) const;
    bool Editable(std::string_view field) const;
    // The largest value the field takes; 0 for no limit.
    double Maximum(std::string_view field) const;
    // Writes the amount a field shows; a Reprocess field whose amount differs from the one it
    // was filled with (to the cent) marks the employee for processing. Throws
    // std::logic_error for a field that is not editable now.
    void Enter(std::string_view field, double value);
    void SetCheckNumber(int number);
    bool ReprocessPending() const { return reprocess_; }

    // "P&rocess": the whole calculation without the recurring amounts.
    void Process();
    // A screen that edits the employee's setup ("Rec&urring"): the employee is saved, `screen`
    // runs, and the employee is computed again without the recurring amounts.
    void EditSetup(const std::function<void()>& screen);
    // "&Calculate": the totals of the current period only; overrides stay.
    void Calculate();
    // A navigator action; List lets `choose` pick from the employee index, New runs
    // `createEmployee` (the new-employee screen, true when it appended an employee) and goes
    // to the new employee, the last record.
    void Navigate(TButtonAction action, const EmployeeChooser& choose = {},
                  const std::function<bool()>& createEmployee = {});
    // Closing the window: the employee is saved and PeriodReady follows the payroll.
    void Close();

private:
    void AskReprocess();
    void WarnIfNetPayBelowZero() const;
    void RecomputeCurrentTotals();
    void SaveEmployee();
    void OfferCheckRenumbering();
    void GoTo(int record);
    void KeepIfEligible(int previous);
    void StepToEligible(bool forward);
    void RemoveFromPayroll();

    TFrmDataModule& dm_;
    bool reprocess_ = false;
};

}  // namespace ww
