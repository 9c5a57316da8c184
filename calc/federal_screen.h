#pragma once

#include "store/federal_rec.h"

namespace ww {

class TFrmDataModule;

// The derived maxima of the federal record: the year's largest social security and FUTA tax,
// each the wage base times the rate, rounded to cents.
void ComputeFederalMaxima(FederalRec& federal);

// Closing the federal tables screen. In table-maintenance mode the values shown become the
// working federal record, with its derived maxima, and are written to LEDGRIN.FTT; otherwise
// nothing changes.
void CloseFederalScreen(TFrmDataModule& dm, bool maintenance, const FederalRec& shown);

}  // namespace ww
