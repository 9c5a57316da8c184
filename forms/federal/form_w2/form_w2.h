#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_page.h"
#include "reports/output/print_choices.h"
#include "store/employee_list.h"
#include "store/record_navigator.h"

namespace ww {

class TFrmDataModule;
struct CompanyRec;
struct EmployeeRec;

// The boxes of an employee's W-2 that payroll supplies, from the year-to-date accumulators,
// rounded to cents. Boxes 16 to 19 are the first state and locality line.
struct W2Amounts {
    double box1 = 0, box2 = 0, box3 = 0, box4 = 0, box5 = 0, box6 = 0, box7 = 0, box8 = 0,
           box10 = 0, box11 = 0, box16 = 0, box17 = 0, box18 = 0, box19 = 0;
};
W2Amounts W2AmountsOf(const EmployeeRec& e);

// The employee's work state code (box 15, first line).
std::string W2StateCode(const EmployeeRec& e);

// The first failing check of the boxes the user enters: the field to focus and the message.
struct W2Failure {
    std::string field, message;
    bool operator==(const W2Failure&) const = default;
};
std::optional<W2Failure> CheckW2(const EmployeeRec& e);

// The box 12 codes and the second state in upper case, as they are stored.
void NormalizeW2Entries(EmployeeRec& e);

// An employee whose box 12 is still empty gets the year's elective deferrals proposed there:
// D 401(k), E 403(b), F 408(k)(6), G 457(b), S SIMPLE IRA, those that are not zero, in that
// order. A box 12 the user has filled is left as it is.
void ProposeDeferrals(EmployeeRec& e);

// Sets the W-2 parameters of one employee on a page; `slot` ("", "1".."4") is appended to every
// name on the multi-up templates. The SSA copy prints its amounts as "0.00" and the number
// unmasked; the other copies print ",0.00" and mask the number when asked.
void AddW2(FormPage& page, const EmployeeRec& e, const CompanyRec& company, W2CopyType copy,
           bool maskSsn, std::string_view slot = {});

// The pages of W-2s of `employees` in order for a copy type: one a page on the employee copy,
// four a page on the employer and state copies (with their title in `FormType`), two a page on
// the SSA copy, whose last page marks its second slot void when the count is odd.
std::vector<FormPage> W2Pages(const std::vector<EmployeeRec>& employees,
                              const CompanyRec& company, W2CopyType copy, bool maskSsn);
// The same for `count` employees that `employee(i)` (i from 0, in order) reads one at a time, so
// that a long run never holds more than one employee record.
std::vector<FormPage> W2Pages(std::size_t count,
                              const std::function<const EmployeeRec&(std::size_t)>& employee,
                              const CompanyRec& company, W2CopyType copy, bool maskSsn);

// The report engine of a W-2 printout: the employee copy's, the employer and state copies' own
// titles ("Employer Form W-2 Preview", "State Form W-2 Preview"), or the SSA copy's.
ReportEngineSettings W2EngineSettings(W2CopyType copy);

// The Form W-2 window's model: one employee at a time through the navigator, the examined
// marks, the checks before moving on and before printing, what is stored.
class FormW2 {
public:
    // Shows the first employee.
    explicit FormW2(TFrmDataModule& dm);

    int Count() const { return count_; }
    int Current() const { return current_; }
    // The shown employee, whose entered boxes the window edits in place.
    EmployeeRec& Employee();
    W2Amounts Amounts() const;

    // Checks and stores the shown employee, then shows employee `n` (1..Count()). The failure
    // leaves the shown employee in place.
    std::optional<W2Failure> MoveTo(int n);
    // The navigator's first, next, prior and last, or the employee `choose` picks from the
    // list, each reached through the same check and store as MoveTo.
    std::optional<W2Failure> Navigate(TButtonAction action, const EmployeeChooser& choose);
    // "Print &All" is enabled once every employee has been shown.
    bool AllExamined() const;
    // The printouts: the shown employee alone, or all employees in record order, each after
    // the shown employee passed its checks and was stored.
    std::optional<W2Failure> PrintOne(std::vector<FormPage>& pages, bool maskSsn);
    std::optional<W2Failure> PrintAll(std::vector<FormPage>& pages, W2CopyType copy,
                                      bool maskSsn);
    // An entered box of the shown employee by its stored name (FW2CtrlNum, FW2Box12Code<n>,
    // FW2Box12Amt<n>, FW2Box13Chk<n>, FW2Box14Desc<n>, FW2Box14Amt<n>, FW2Box15State,
    // FW2StateID2, FW2Box16Amt to FW2Box19Amt, FW2Box20Text); the refusal's text when the name
    // is not an entered box or the value does not fit.
    std::optional<std::string> Enter(std::string_view name, std::string_view value);
    // An entered box of the shown employee as Enter takes it: the text, an amount as "0.00", a
    // check as "X" or empty; empty for a name that is not an entered box.
    std::string Entered(std::string_view name) const;
    // Drops what was entered for the shown employee since it was last stored.
    void Revert();
    // Closing: checks and stores the shown employee; the failure keeps the window open.
    std::optional<W2Failure> Close();

private:
    void Show(int n);
    void Store();

    TFrmDataModule& dm_;
    int count_ = 0;
    int current_ = 0;
    std::vector<bool> examined_;
};

}  // namespace ww
