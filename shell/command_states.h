#pragma once

namespace ww {

class TFrmDataModule;

// What one walk over the employees says about the payroll.
struct EmployeeCounts {
    int withRate = 0;      // RegularRate above 0
    int withGrossMtd = 0;  // GrossWages.Mtd not 0
    int withGrossQtd = 0;
    int withGrossYtd = 0;
    int processed = 0;  // GrossWages, NetPay or TPSPGross Cur not 0
};

// Walks every employee and comes back to the current one.
EmployeeCounts CountEmployees(TFrmDataModule& dm);

// Which commands of the main window are available; everything follows from stored fields.
struct CommandStates {
    bool clientCommands = false;  // the commands that need an open client

    bool closeMonth = false;
    bool closeQuarter = false;
    bool express = false;
    bool payPeriod = false;
    bool automatic = false;
    bool manualEntry = false;
    bool cancel = false;
    bool reports = false;
    bool checks = false;
    bool posting = false;
    bool taxLiabilities = false;
    bool priorPeriods = false;

    bool employeeRoster = false;
    bool monthReports = false;
    bool quarterReports = false;
    bool stateReport = false;
    bool priorPeriodReports = false;
    bool yearReports = false;

    bool firstQuarter941 = false;  // the 1Q/2020 Form 941 rather than the later revision
};

CommandStates ComputeCommandStates(TFrmDataModule& dm);

}  // namespace ww
