#include "calc/totals.h"

namespace ww {

void ComputeTotals(EmployeeRec& e, const CompanyRec& company) {
    if (!company.IncludeTips) e.GrossWages.Cur -= e.Tips.Cur;
    e.TotalDeduct.Cur = e.FICATax.Cur + e.FederalTax.Cur + e.MedicareTax.Cur + e.StateTax.Cur +
                        e.CityTax.Cur + e.UnempTax.Cur + e.DisbTax.Cur + e.HealthIns.Cur +
                        e.PensionPlans.Cur + e.UserDeduct1.Cur + e.UserDeduct2.Cur +
                        e.UserDeduct3.Cur + e.UserDeduct4.Cur + e.UserDeduct5.Cur;
    e.NetPay.Cur = e.GrossWages.Cur - e.TotalDeduct.Cur;
    e.TotalLib.Cur = e.FICALib.Cur + e.MedicareLib.Cur + e.FUTALib.Cur + e.UnempLib.Cur +
                     e.DisbLib.Cur + e.UserLib1.Cur + e.UserLib2.Cur + e.UserLib3.Cur +
                     e.UserLib4.Cur + e.UserLib5.Cur;
}

}  // namespace ww
