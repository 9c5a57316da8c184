#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/output/report_document.h"
#include "store/company_rec.h"
#include "store/employee_rec.h"

namespace ww {

// One line of a check stub. This Period is the Cur element, Year-To-Date Cur + Ytd (the year
// including the period not yet posted). Rate and hours are given for the earnings that show
// them.
struct StubRow {
    std::string description;
    double thisPeriod = 0;
    double yearToDate = 0;
    std::optional<double> rate;
    std::optional<double> hours;
};

// The rows a stub prints: those whose This Period or Year-To-Date amount is not zero.
struct StubRows {
    std::vector<StubRow> earnings;    // "Rates, Hours and Earnings"
    std::vector<StubRow> deductions;  // "Taxes and Deductions"
};
StubRows StubRowsOf(const EmployeeRec& employee, const CompanyRec& company);

// The four header lines' values.
struct StubHeader {
    std::string companyName;
    std::string payPeriod;
    std::string employeeName;
    std::string payDate;
    std::string socialSecurity;
    std::string checkNumber;
    std::string employeeNumber;
    std::string maritalStatus;
};
StubHeader StubHeaderOf(const EmployeeRec& employee, const CompanyRec& company);

// The stub's four totals: gross pay for the year (with tips when the company does not count
// them in gross pay), gross pay, deductions and net pay of the period.
struct StubTotals {
    double grossYearToDate = 0;
    double grossThisPeriod = 0;
    double deductionsThisPeriod = 0;
    double netThisPeriod = 0;
};
StubTotals StubTotalsOf(const EmployeeRec& employee, const CompanyRec& company);

// Drawing, with `top` the stub's top on the page. The header is four lines of labels and
// values; the form is the frames, titles and column headings; rows and totals fill it.
void DrawStubHeader(ReportDocument& document, double top, const StubHeader& header);
void DrawStubForm(ReportDocument& document, double top);
// The frames, titles and column headings with the frame top at `b`; the totals box starts
// `totalsTop` below it and is divided at `totalsRule` below it.
void DrawStubFrames(ReportDocument& document, double b, double totalsTop, double totalsRule);
void DrawStubRows(ReportDocument& document, double top, const StubRows& rows);
void DrawStubTotals(ReportDocument& document, double top, const StubTotals& totals);

// The whole stub of one employee's check.
void DrawStub(ReportDocument& document, double top, const EmployeeRec& employee,
              const CompanyRec& company);

}  // namespace ww
