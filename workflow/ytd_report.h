#pragma once

#include "reports/output/report_document.h"
#include "store/company_rec.h"
#include "store/employee_rec.h"

namespace ww {

class TFrmDataModule;

// The year-to-date payroll report of one employee: the posted year (the Ytd elements, without
// the current period) as of the day before the pay period, earnings, deductions, employer
// liabilities and other figures; rows of 0 are left out, total lines always print.
void DrawYtdReport(ReportDocument& document, const CompanyRec& company,
                   const EmployeeRec& employee);

// The manual entry window's "&YTD" button for the working employee: his derived totals of the
// month, quarter and year are recomputed first (in the working record), then the report prints
// through the report output. Returns false when the user cancelled the output.
bool PrintYtdReport(TFrmDataModule& dm);

}  // namespace ww
