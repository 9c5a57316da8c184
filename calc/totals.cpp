#include "calc/totals.h"

#include "common/rounding.h"

namespace ww {

void ComputeTotals(EmployeeRec& e, const CompanyRec& company) {
    if (!company.IncludeTips) e.GrossWages.Cur -= e.Tips.Cur;
    // Sums of amounts in cents, kept in cents: a check pays whole cents.
    e.TotalDeduct.Cur = RoundCents(e.FICATax.Cur + e.FederalTax.Cur + e.MedicareTax.Cur + e.StateTax.Cur +
                        e.CityTax.Cur + e.UnempTax.Cur + e.DisbTax.Cur + e.HealthIns.Cur +
                        e.PensionPlans.Cur + e.UserDeduct1.Cur + e.UserDeduct2.Cur +
                        e.UserDeduct3.Cur + e.UserDeduct4.Cur + e.UserDeduct5.Cur);
    e.NetPay.Cur = RoundCents(e.GrossWages.Cur - e.TotalDeduct.Cur);
    e.TotalLib.Cur = RoundCents(e.FICALib.Cur + e.MedicareLib.Cur + e.FUTALib.Cur + e.UnempLib.Cur +
                     e.DisbLib.Cur + e.UserLib1.Cur + e.UserLib2.Cur + e.UserLib3.Cur +
                     e.UserLib4.Cur + e.UserLib5.Cur);
}

}  // namespace ww
