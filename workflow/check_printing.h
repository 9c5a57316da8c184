#pragma once

#include <string>
#include <vector>

#include "reports/output/report_document.h"
#include "reports/output/template_project.h"
#include "store/company_rec.h"
#include "store/employee_list.h"
#include "store/employee_rec.h"
#include "workflow/check_layout.h"

namespace ww {

class TFrmDataModule;

// Whether an employee gets a check: some current gross pay, net pay or third-party sick pay.
bool HasCurrentPay(const EmployeeRec& employee);

// A check is printed only for an amount above zero, to the cent; a direct-deposit advice
// (`advices` on) carries no amount to pay and is never refused.
bool CheckRefused(bool advices, const EmployeeRec& employee);
// The warning naming the employees whose check is not printed.
std::string CheckRefusedText(const std::vector<std::string>& names);

// The amount in words as a check prints it: "***ONE THOUSAND TWO HUNDRED THIRTY FOUR AND
// 56/100***", with " DOLLARS" before the closing stars on a generated check.
std::string WrittenCheckAmount(double amount, bool generated);

// What the checks of one run share. On blank stock (the check generator) the checks take the
// fixed positions of their third of the sheet, leaving the measured pre-printed layout of the
// company record as it is; direct-deposit advices are possible only there.
struct CheckRun {
    const CompanyRec* company = nullptr;
    std::string cityLine;  // the company's city/state/ZIP line
    CheckLayout layout;
    bool generated = false;
    int checkPosition = 0;  // third of the sheet of a generated check
    bool advices = false;   // direct-deposit employees get an advice instead of a check
    TemplateProject* templates = nullptr;  // open; draws the check backgrounds
};
CheckRun CheckRunOf(const TFrmDataModule& dm, bool advices, TemplateProject& templates);

// One check (or advice) with its stub on the current page.
void DrawCheck(ReportDocument& document, const CheckRun& run, const EmployeeRec& employee);

// The checks of every employee with current pay and no refused amount, in file order, one page each; the working
// employee is loaded again afterwards. Returns the number of checks.
int DrawAllChecks(ReportDocument& document, TFrmDataModule& dm, bool advices);

// The "Payroll Check Printing" window apart from its widgets.
class CheckPrinting {
public:
    explicit CheckPrinting(TFrmDataModule& dm);

    std::string PayPeriodText() const;
    std::string PayDateText() const;
    std::string TotalChecksText() const;
    std::string CheckNumbersText() const;  // empty when checks are not numbered

    bool PrintAllEnabled() const;
    bool PrintOneEnabled() const;
    bool SetupEnabled() const;
    // The direct-deposit advice box shows with the check generator for a company that pays by
    // direct deposit; it starts checked.
    bool AdviceChoiceShown() const;
    bool printAdvices = true;

    // Prints the checks through the report output; false when nothing was printed.
    bool PrintAll();
    // Lets `choose` pick an employee from the employee list; an ineligible one is refused with
    // its message. The employee loaded before is loaded again.
    bool PrintOne(const EmployeeChooser& choose);

private:
    bool Advices() const { return AdviceChoiceShown() && printAdvices; }
    bool Print(const EmployeeRec* only);

    TFrmDataModule& dm_;
    int processed_ = 0;
};

}  // namespace ww
