#include "workflow/column_reset.h"

#include <stdexcept>

#include "common/message.h"
#include "store/data_module.h"
#include "workflow/employee_walk.h"

namespace ww {

void ResetColumn(TFrmDataModule& dm, PeriodColumn column) {
    if (column == PeriodColumn::Ytd) throw std::invalid_argument("year-to-date is never reset");
    BusyScope busy;
    dm.RSEmployee.PostRec();
    ForEachEmployee(dm, [column](EmployeeRec& e) {
        if (column == PeriodColumn::Cur) {
            ClearCurrentColumn(e);
            return true;
        }
        for (int item = 0; item < kAccumCount; ++item) e.Accum(item)[column] = 0;
        if (column == PeriodColumn::Qtd) e.BaseWeeks = 0;
        return true;
    });
}

void ClearCurrentColumn(EmployeeRec& e) {
    for (int item = 0; item < kAccumCount; ++item) e.Accum(item).Cur = 0;
    e.RegularTime = e.OverTime = e.HolidayTime = 0;
    e.VacationTime = e.SickTime = e.OtherTime = 0;
    e.CheckNumber = 0;
}

}  // namespace ww
