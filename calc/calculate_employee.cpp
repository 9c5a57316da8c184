#include "calc/calculate_employee.h"

#include "calc/federal_tax.h"
#include "calc/gross_and_wage_bases.h"
#include "calc/recurring_amounts.h"
#include "calc/state_tax.h"
#include "calc/totals.h"
#include "calc/user_fields.h"
#include "calc/wage_base_taxes.h"

namespace ww {
namespace {

constexpr int kSettlingPasses = 5;

// Reads record `number` of `set` into its working copy `rec`; clears the copy when the set is
// closed or has no such record, rather than leaving another record's table in place.
template <typename Rec>
void LoadTableRecord(TRecordSet& set, int number, Rec& rec) {
    if (set.Active() && number >= 1 && number <= set.LastRecord()) {
        set.SetCurrentRecord(number);
        set.GetRec();
    } else {
        rec = Rec{};
    }
}

void CalculatePass(TFrmDataModule& dm) {
    EmployeeRec& e = dm.Employee;
    ComputeGrossAndWageBases(e, dm.State, dm.City);
    ComputeSocialSecurity(e, dm.Federal);
    ComputeFederalTax(e, dm.Federal);
    ComputeMedicare(e, dm.Federal);
    ComputeFUTA(e, dm.Federal);
    ComputeStateTax(e, dm.State);
    ComputeCityTax(e, dm.City);
    ComputeStateUnemployment(e, dm.State);
    ComputeEmployerUnemployment(e, dm.Company);
    ComputeStateDisability(e, dm.State);
    ComputeEmployerDisability(e, dm.Company);
    ComputeTotals(e, dm.Company);
}

void CalculateLoaded(TFrmDataModule& dm) {
    LoadTableRecord(dm.RSState, dm.Employee.StateIndex, dm.State);
    LoadTableRecord(dm.RSCity, dm.Employee.CityIndex, dm.City);
    CalculatePass(dm);
    for (int pass = 0; pass < kSettlingPasses; ++pass) {
        ComputeUserFields(dm.Employee);
        CalculatePass(dm);
    }
}

}  // namespace

void CalculateEmployee(TFrmDataModule& dm) {
    ApplyRecurringAmounts(dm.Employee, dm.Company);
    CalculateLoaded(dm);
}

void RecalculateEmployee(TFrmDataModule& dm) {
    CalculateLoaded(dm);
}

}  // namespace ww
