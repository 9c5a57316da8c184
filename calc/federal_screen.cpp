#include "calc/federal_screen.h"

#include "common/rounding.h"
#include "store/data_module.h"

namespace ww {

void ComputeFederalMaxima(FederalRec& f) {
    f.MaxFICATax = RoundCents(f.MaxFICAWages * f.FICARate / 100);
    f.MaxFUTATax = RoundCents(f.MaxFUTAWages * f.FUTARate / 100);
}

void CloseFederalScreen(TFrmDataModule& dm, bool maintenance, const FederalRec& shown) {
    if (!maintenance) return;
    FederalRec federal = shown;
    ComputeFederalMaxima(federal);
    SaveFederalTables(dm.Folders.home, federal);
    dm.Federal = federal;
}

}  // namespace ww
