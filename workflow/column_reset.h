#pragma once

#include "store/period_totals.h"

namespace ww {

class TFrmDataModule;
struct EmployeeRec;

// Clears one column (Cur, Mtd or Qtd, never Ytd) of every employee's 75 accumulators. With Cur
// the six hour inputs and the check number go too; with Qtd the New Jersey base weeks. The
// working employee is saved first and loaded again afterwards.
void ResetColumn(TFrmDataModule& dm, PeriodColumn column);

// The clearing of the Cur column in one employee: every accumulator's Cur, the six hour inputs
// and the check number.
void ClearCurrentColumn(EmployeeRec& employee);

}  // namespace ww
