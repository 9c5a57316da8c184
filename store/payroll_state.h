#pragma once

#include "store/company_rec.h"
#include "store/employee_rec.h"

namespace ww {

// What the employees' accumulators say about the payroll, gathered one employee at a time
// during a walk over the employee file.
struct EmployeeActivity {
    bool processed = false;    // some GrossWages, NetPay or TPSPGross Cur is not zero
    bool monthOpen = false;    // some GrossWages.Mtd is not zero
    bool quarterOpen = false;  // some GrossWages.Qtd is not zero

    void Add(const EmployeeRec& employee);
};

// The payroll state follows from stored fields; nothing stores it as one value. The flags are
// read side by side: a period may be processed while a month and a quarter are open.
struct PayrollState {
    bool ready = false;         // a new period may be set up and no pay date is set
    bool periodActive = false;  // a valid pay date, nothing processed yet
    bool processed = false;
    bool monthOpen = false;
    bool quarterOpen = false;
    bool historyPresent = false;
};

PayrollState PayrollStateOf(const CompanyRec& company, const EmployeeActivity& employees);

// The month of the quarter, 1 to 3, of calendar month 1 to 12; 0 for any other month.
int MonthOfQuarter(int month);

}  // namespace ww
