#pragma once

#include <vector>

#include "store/data_module.h"

namespace ww {

// The state and city table records, read once for a run over many employees during which the
// tables do not change. CalculateEmployee given them takes each employee's tables from here
// instead of reading the records again, and leaves the table sets and the working state and
// city records just as reading them would.
class TableRecords {
public:
    explicit TableRecords(const TFrmDataModule& dm);

private:
    friend class TableLoader;
    std::vector<StateRec> states_;
    std::vector<CityRec> cities_;
};

// The whole current period of the data module's working employee: the recurring amounts, one
// pass of the pipeline, then five times the user-defined items and a pass, so that items that
// depend on gross, net or taxable pay settle. A pass computes gross pay and the wage bases,
// social security, federal income tax, Medicare, FUTA, state and city income tax, the
// employee's and the employer's state unemployment and disability, and the totals.
// The employee's work state and city are read from their table files once, before the first
// pass, into the working state and city records; a StateIndex or CityIndex that names no
// record gives an all-zero table. The city is found by the employee's city name where the
// record at CityIndex no longer carries it (WorkCityIndex), and CityIndex follows. Only the
// employee's Cur column and CityIndex are written; the caller saves.
void CalculateEmployee(TFrmDataModule& dm);
void CalculateEmployee(TFrmDataModule& dm, const TableRecords& tables);

// The same without the recurring amounts, so that amounts typed in manual entry stay.
void RecalculateEmployee(TFrmDataModule& dm);

}  // namespace ww
