#include "calc/gross_and_wage_bases.h"

#include "calc/limit_to_maximum.h"
#include "calc/pay_periods.h"
#include "calc/user_fields.h"
#include "common/dates.h"
#include "common/rounding.h"

namespace ww {
namespace {

constexpr int kTaxYear = 2020;
// Yearly contribution limits: 401(k), 403(b) and 457(b) plans, with the catch-up for those born
// in 1970 or earlier; 408(k)(6) and SIMPLE IRA plans. A birth date that is not valid counts as
// 1971.
constexpr double kDeferralLimit = 19500;
constexpr double kCatchUpDeferralLimit = 26000;
constexpr int kLastCatchUpBirthYear = 1970;
constexpr int kDefaultBirthYear = 1971;
constexpr double kSimpleLimit = 13500;
// Group-term life coverage up to this amount is not income.
constexpr double kExcludedCoverage = 50000;

// Monthly cost of 1,000 of coverage at `age` (IRS Uniform Premium table); 0 outside 0..150.
double MonthlyCostPerThousand(int age) {
    struct Band {
        int lastAge;
        double cost;
    };
    static constexpr Band kBands[] = {{24, 0.05}, {29, 0.06}, {34, 0.08}, {39, 0.09},
                                      {44, 0.10}, {49, 0.15}, {54, 0.23}, {59, 0.43},
                                      {64, 0.66}, {69, 1.27}, {150, 2.06}};
    if (age < 0) return 0;
    for (const Band& band : kBands)
        if (age <= band.lastAge) return band.cost;
    return 0;
}

// The part of the federal wages that state or city wages keep because the jurisdiction does
// not recognise the exclusion. StateRec and CityRec carry the same six flags.
template <typename Jurisdiction>
double DisallowedExclusions(const EmployeeRec& e, const Jurisdiction& j) {
    double amount = 0;
    if (!j.Allow401k) amount += e.Plan401k.Cur;
    if (!j.Allow403b) amount += e.Plan403b.Cur;
    if (!j.Allow408k6) amount += e.Plan408k6.Cur;
    if (!j.Allow457b) amount += e.Plan457b.Cur;
    if (!j.AllowIRASimp) amount += e.IRASimple.Cur;
    if (!j.AllowCafPlan) amount += e.CafePlan.Cur;
    return amount;
}

void SubtractFromAllBases(EmployeeRec& e, double amount) {
    for (PeriodTotals* base :
         {&e.FedEarnings, &e.StateEarning, &e.CityEarnings, &e.FICAEarnings, &e.MedEarnings,
          &e.FUTAEarnings, &e.UnempEarning, &e.DisbEarnings, &e.UICompWages, &e.DICompWages})
        base->Cur -= amount;
}

}  // namespace

// Read from the stored bytes: a date keeps only ASCII digits and '/', so converting the text to
// UTF-8 first would change nothing.
int BirthYear(const EmployeeRec& e) {
    int month = 0, day = 0, year = 0;
    SplitDate(e.DateOfBirth.Bytes(), month, day, year);
    return year;
}

void ComputeGroupTermLife(EmployeeRec& e, int birthYear) {
    if (!e.GTLIAutoCalc) return;
    const int age = kTaxYear - birthYear;
    double yearly = (e.GTLIFaceAmt - kExcludedCoverage) / 1000 * MonthlyCostPerThousand(age) * 12;
    yearly = yearly > e.GTLIEmpPmt ? yearly - e.GTLIEmpPmt : 0;
    e.GTLIAmount.Cur = RoundCents(PerPeriod(yearly, PeriodsPerYear(e.PayFrequency)));
}

void ComputePensionPercentages(EmployeeRec& e, int birthYear) {
    const int year = birthYear != 0 ? birthYear : kDefaultBirthYear;
    const double deferralLimit =
        year <= kLastCatchUpBirthYear ? kCatchUpDeferralLimit : kDeferralLimit;
    struct Plan {
        double percent;
        PeriodTotals& amount;
        double limit;
    };
    const Plan plans[] = {{e.Plan401kPct, e.Plan401k, deferralLimit},
                          {e.Plan403bPct, e.Plan403b, deferralLimit},
                          {e.Plan408k6Pct, e.Plan408k6, kSimpleLimit},
                          {e.Plan457bPct, e.Plan457b, deferralLimit},
                          {e.IRASimplePct, e.IRASimple, kSimpleLimit}};
    for (const Plan& plan : plans)
        if (plan.percent > 0)
            plan.amount.Cur =
                LimitToMaximum(plan.limit, plan.amount.Ytd,
                               RoundCents(e.FedEarnings.Cur * plan.percent / 100));
}

void ComputeGrossAndWageBases(EmployeeRec& e, const StateRec& state, const CityRec& city) {
    ComputeGrossAndWageBases(e, state, city, BirthYear(e));
}

void ComputeGrossAndWageBases(EmployeeRec& e, const StateRec& state, const CityRec& city,
                              int birthYear) {
    e.Wages.Cur = RoundCents(e.RegularRate * e.RegularTime);
    e.OverTimePay.Cur = RoundCents(e.OverTimeRate * e.OverTime);
    e.HolidayPay.Cur = RoundCents(e.RegularRate * e.HolidayTime);
    e.VacationPay.Cur = RoundCents(e.RegularRate * e.VacationTime);
    e.SickPay.Cur = RoundCents(e.RegularRate * e.SickTime);
    e.OtherTimePay.Cur = RoundCents(e.OtherRate * e.OtherTime);

    ComputeGroupTermLife(e, birthYear);

    // Tips count here whatever IncludeTips says; the totals take them out of gross pay.
    e.GrossWages.Cur = e.Wages.Cur + e.OverTimePay.Cur + e.OtherTimePay.Cur + e.HolidayPay.Cur +
                       e.VacationPay.Cur + e.SickPay.Cur + e.Bonus.Cur + e.Tips.Cur +
                       e.DepCareBen.Cur + e.FringeBen.Cur + e.UserPay1.Cur + e.UserPay2.Cur +
                       e.UserPay3.Cur + e.UserPay4.Cur + e.UserPay5.Cur;
    e.FedEarnings.Cur = e.GrossWages.Cur - e.DepCareBen.Cur + e.GTLIAmount.Cur;

    ComputePensionPercentages(e, birthYear);

    // The qualified plans come off the federal wages; the nonqualified plan is a deduction from
    // pay only, counted in the stored pension total as RecomputeTotals counts it.
    const double qualifiedPlans =
        e.Plan401k.Cur + e.Plan403b.Cur + e.Plan408k6.Cur + e.Plan457b.Cur + e.IRASimple.Cur;
    e.PensionPlans.Cur = qualifiedPlans + e.NonQualPlan.Cur;
    e.CafePlan.Cur = 0;
    for (int item = kFirstUserDeduction; item < kFirstUserLiability; ++item)
        if (e.UserCafePlan(item)) e.CafePlan.Cur += UserField(e, item).Cur;

    e.FedEarnings.Cur = e.FedEarnings.Cur - qualifiedPlans - e.CafePlan.Cur + e.TPSPTaxable.Cur;
    e.StateEarning.Cur = e.FedEarnings.Cur + DisallowedExclusions(e, state);
    e.CityEarnings.Cur = e.FedEarnings.Cur + DisallowedExclusions(e, city);
    e.FICAEarnings.Cur =
        e.GrossWages.Cur - e.DepCareBen.Cur - e.CafePlan.Cur + e.TPSPTaxable.Cur + e.GTLIAmount.Cur;
    e.MedEarnings.Cur = e.FICAEarnings.Cur;
    // FUTA wages (IRC 3306) keep elective deferrals and taxable fringe benefits; section 125
    // amounts, dependent care and group-term life cost are not FUTA wages.
    e.FUTAEarnings.Cur = e.FICAEarnings.Cur - e.GTLIAmount.Cur;
    const double stateWages = e.GrossWages.Cur - e.DepCareBen.Cur;
    e.UnempEarning.Cur = stateWages;
    e.UICompWages.Cur = stateWages;
    e.DisbEarnings.Cur = stateWages;
    e.DICompWages.Cur = stateWages;

    for (int item = 1; item < kFirstUserLiability; ++item)
        if (e.UserTaxExempt(item)) SubtractFromAllBases(e, UserField(e, item).Cur);
    for (int item = kFirstUserDeduction; item < kFirstUserLiability; ++item) {
        if (!e.UserTaxDeferred(item)) continue;
        e.FedEarnings.Cur -= UserField(e, item).Cur;
        e.StateEarning.Cur -= UserField(e, item).Cur;
    }
}

}  // namespace ww
