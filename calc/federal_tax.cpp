#include "calc/federal_tax.h"

#include "calc/pay_periods.h"
#include "common/rounding.h"

namespace ww {
namespace {

// Yearly amount a 2020 Form W-4 takes off the wages when its Step 2 box is not checked.
constexpr double kMarriedStep2Amount = 12900;
constexpr double kOtherStep2Amount = 8600;

struct WithholdingTable {
    const OneBased<double, 7>& over;
    const OneBased<double, 7>& notOver;
    const OneBased<double, 7>& amount;
    const OneBased<double, 7>& rate;
};

WithholdingTable TableOf(const EmployeeRec& e, const FederalRec& f) {
    if (e.Married) return {f.MWagesOver, f.MWagesNotOver, f.MTaxAmount, f.MTaxRate};
    if (e.HeadOfHousehold && HasHeadOfHouseholdStatus(e)) return {f.HOHWagesOver, f.HOHWagesNotOver, f.HOHTaxAmount, f.HOHTaxRate};
    return {f.SWagesOver, f.SWagesNotOver, f.STaxAmount, f.STaxRate};
}

// The yearly tax on `wage`. Bracket 1 adds no tax amount and bracket 7 has no upper bound; a
// wage in a gap between brackets that do not join up is taxed 0, as in the state tables.
double YearlyTax(const WithholdingTable& t, double wage) {
    if (wage <= t.over(1)) return 0;
    if (wage <= t.notOver(1)) return (wage - t.over(1)) * t.rate(1) / 100;
    for (int k = 2; k <= 6; ++k)
        if (t.over(k) < wage && wage <= t.notOver(k))
            return (wage - t.over(k)) * t.rate(k) / 100 + t.amount(k);
    if (wage > t.over(7)) return (wage - t.over(7)) * t.rate(7) / 100 + t.amount(7);
    return 0;
}

}  // namespace

bool HasHeadOfHouseholdStatus(const EmployeeRec& e) {
    return e.FW4Process;
}

void ComputeFederalTax(EmployeeRec& e, const FederalRec& f) {
    if (e.FedExempt) e.FedEarnings.Cur = 0;
    if (e.FedWithExempt || e.FedEarnings.Cur == 0) {
        e.FederalTax.Cur = e.FedEarnings.Cur > 0 ? e.FedAddTax : 0;
        return;
    }

    // Taxable third-party sick pay is federal wages, but the third party withholds on it.
    const int n = PeriodsPerYear(e.PayFrequency);
    double wage = e.FedEarnings.Cur * n - e.TPSPTaxable.Cur * n;
    const WithholdingTable table = TableOf(e, f);
    double tax = 0;
    if (e.FW4Process) {
        wage += e.FW4Box4a - e.FW4Box4b;
        const double step2 = e.Married ? kMarriedStep2Amount : kOtherStep2Amount;
        // With the Step 2 box checked the Step 2 schedules apply: the standard schedules with
        // every bound moved to (bound + step2) / 2 and every tax halved, which is half the
        // standard tax on 2 x wage - step2.
        tax = e.FW4Box2c ? YearlyTax(table, 2 * wage - step2) / 2 : YearlyTax(table, wage - step2);
        tax -= e.FW4Box3;
        if (tax < 0) tax = 0;
    } else {
        tax = YearlyTax(table, wage - e.FedWithAllow * f.ExemptionVal);
    }
    e.FederalTax.Cur = static_cast<double>(WholeDollars(PerPeriod(tax, n))) + e.FedAddTax;
}

}  // namespace ww
