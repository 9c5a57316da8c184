#pragma once

#include <string>
#include <vector>

#include "reports/output/report_document.h"
#include "store/company_rec.h"
#include "store/employee_rec.h"

namespace ww {

// The payroll summary of the current period: every item's Cur element summed over all
// employees, and the number of processed employees.
class PayrollSummary {
public:
    PayrollSummary();

    void Add(const EmployeeRec& employee);
    int Processed() const { return processed_; }

    // The one-page summary from the current page's top: the company and the period in the
    // heading, then the earnings, deductions, employer liabilities and other sums; rows whose
    // sum is 0 are left out, total lines always print.
    void Draw(ReportDocument& document, const CompanyRec& company) const;

private:
    std::vector<double> sums_;  // one per summary line, in line order
    int processed_ = 0;
};

}  // namespace ww
