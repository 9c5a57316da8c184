#include "store/payroll_state.h"

#include "common/dates.h"

namespace ww {

void EmployeeActivity::Add(const EmployeeRec& employee) {
    if (employee.GrossWages.Cur != 0 || employee.NetPay.Cur != 0 || employee.TPSPGross.Cur != 0)
        processed = true;
    if (employee.GrossWages.Mtd != 0) monthOpen = true;
    if (employee.GrossWages.Qtd != 0) quarterOpen = true;
}

PayrollState PayrollStateOf(const CompanyRec& company, const EmployeeActivity& employees) {
    const bool payDateValid = IsValidDate(company.PayDate.Bytes());
    PayrollState state;
    state.ready = company.PeriodReady && !payDateValid;
    state.periodActive = payDateValid && !employees.processed;
    state.processed = employees.processed;
    state.monthOpen = employees.monthOpen;
    state.quarterOpen = employees.quarterOpen;
    state.historyPresent = company.PriorPeriodCount > 0;
    return state;
}

int MonthOfQuarter(int month) {
    if (month < 1 || month > 12) return 0;
    return (month - 1) % 3 + 1;
}

}  // namespace ww
