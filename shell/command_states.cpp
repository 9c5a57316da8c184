#include "shell/command_states.h"

#include <cstddef>

#include "common/dates.h"
#include "store/data_module.h"
#include "store/employee_span_walk.h"
#include "store/states.h"

namespace ww {

EmployeeCounts CountEmployees(TFrmDataModule& dm) {
    EmployeeCounts counts;
    // Only the span from RegularRate to TPSPGross is read of each record.
    static_assert(offsetof(EmployeeRec, RegularRate) < offsetof(EmployeeRec, GrossWages) &&
                  offsetof(EmployeeRec, NetPay) < offsetof(EmployeeRec, TPSPGross));
    ForEachEmployeeSpan(dm.RSEmployee, offsetof(EmployeeRec, RegularRate),
                        offsetof(EmployeeRec, TPSPGross) + sizeof(PeriodTotals),
                        [&counts](const EmployeeRec& e) {
                            counts.withRate += e.RegularRate > 0;
                            counts.withGrossMtd += e.GrossWages.Mtd != 0;
                            counts.withGrossQtd += e.GrossWages.Qtd != 0;
                            counts.withGrossYtd += e.GrossWages.Ytd != 0;
                            counts.processed += e.GrossWages.Cur != 0 || e.NetPay.Cur != 0 ||
                                                e.TPSPGross.Cur != 0;
                        });
    return counts;
}

CommandStates ComputeCommandStates(TFrmDataModule& dm) {
    CommandStates s;
    s.clientCommands = dm.ClientOpen;
    if (!dm.ClientOpen) return s;

    const EmployeeCounts n = CountEmployees(dm);
    const CompanyRec& c = dm.Company;
    const bool sample = dm.IsSampleClient();
    const bool periodActive = IsValidDate(c.PayDate.Bytes());
    const bool processed = n.processed > 0;
    const bool history = c.PriorPeriodCount > 0;

    s.closeMonth = n.withGrossMtd > 0;
    s.closeQuarter = n.withGrossQtd > 0 && !sample;
    s.express = c.PeriodReady && n.withRate > 0;
    s.payPeriod = s.express;
    s.automatic = periodActive && !sample;
    s.manualEntry = periodActive;
    s.cancel = processed && !sample;
    s.reports = processed;
    s.checks = processed;
    s.posting = processed && !sample;
    s.taxLiabilities = history;
    s.priorPeriods = history;

    s.employeeRoster = n.withRate > 0;
    s.monthReports = n.withGrossMtd > 0;
    s.quarterReports = n.withGrossQtd > 0;
    s.stateReport = s.quarterReports && c.CurrentState != StateIndexOf("NJ") + 1;
    s.priorPeriodReports = history;
    s.yearReports = n.withGrossYtd > 0;

    s.firstQuarter941 = c.CurrentQuarter == 1;
    return s;
}

}  // namespace ww
