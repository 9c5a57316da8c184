#pragma once

#include "store/federal_rec.h"

namespace ww::test {

// Federal tables simple enough to work out by hand: income tax a flat 10 % of single wages,
// social security 6.2 % up to 137,700, Medicare 1.45 % (0.9 % more above 200,000), FUTA 0.6 %
// of the first 7,000.
inline FederalRec FlatFederalTables() {
    FederalRec f{};
    f.SWagesNotOver(1) = 1e9;
    f.STaxRate(1) = 10;
    f.FICARate = 6.2;
    f.MaxFICAWages = 137700;
    f.MaxFICATax = 8537.40;
    f.MedicareRate = 1.45;
    f.MedSurcharge = 0.9;
    f.MedExclWages = 200000;
    f.FUTARate = 0.6;
    f.MaxFUTAWages = 7000;
    f.MaxFUTATax = 42;
    return f;
}

}  // namespace ww::test
