#include <gtest/gtest.h>

#include <set>

#include "store/employee_rec.h"

namespace ww {
namespace {

constexpr int kGrossWages = 16, kPensionPlans = 29, kTotalDeduct = 35, kNetPay = 36, kTotalLib = 47,
              kTips = 7;

const std::set<int> kDerived = {kGrossWages, kPensionPlans, kTotalDeduct, kNetPay, kTotalLib};
// The terms of each sum by item number: pay 0..15 without GTLIAmount (10); the plans 56..61
// without CafePlan (62); the withheld taxes without the third-party sick pay shares and the
// surcharge (18, 21, 22, 23), then HealthIns, the plans and the user deductions; the employer
// liabilities 37..46.
const std::set<int> kGrossTerms = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15};
const std::set<int> kPensionTerms = {56, 57, 58, 59, 60, 61};
const std::set<int> kDeductTerms = {17, 19, 20, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34};
const std::set<int> kLibTerms = {37, 38, 39, 40, 41, 42, 43, 44, 45, 46};

// Every derived item first holds a value the recomputation must replace.
EmployeeRec WithStaleTotals() {
    EmployeeRec emp{};
    for (int k : kDerived) emp.Accum(k) = {-7, -7, -7, -7};
    return emp;
}

TEST(RecomputeTotals, EachItemCountsOnlyInTheSumsItBelongsTo) {
    for (bool includeTips : {false, true}) {
        for (int k = 0; k < kAccumCount; ++k) {
            if (kDerived.count(k)) continue;
            EmployeeRec emp = WithStaleTotals();
            emp.Accum(k).Cur = 1;
            RecomputeTotals(emp, PeriodColumn::Cur, includeTips);

            const double gross = kGrossTerms.count(k) && (k != kTips || includeTips) ? 1 : 0;
            const double pension = kPensionTerms.count(k) ? 1 : 0;
            const double deduct = kDeductTerms.count(k) || kPensionTerms.count(k) ? 1 : 0;
            const double lib = kLibTerms.count(k) ? 1 : 0;
            SCOPED_TRACE(testing::Message() << "item " << k << ", tips included " << includeTips);
            EXPECT_EQ(emp.GrossWages.Cur, gross);
            EXPECT_EQ(emp.PensionPlans.Cur, pension);
            EXPECT_EQ(emp.TotalDeduct.Cur, deduct);
            EXPECT_EQ(emp.NetPay.Cur, gross - deduct);
            EXPECT_EQ(emp.TotalLib.Cur, lib);
            for (int d : kDerived) EXPECT_EQ(emp.Accum(d).Ytd, 0) << "item " << d << " Ytd";
        }
    }
}

TEST(RecomputeTotals, TipsCountOnlyWhenTheCompanyIncludesThem) {
    EmployeeRec emp{};
    emp.Wages.Cur = 1000.00;
    emp.Tips.Cur = 50.00;
    emp.FederalTax.Cur = 120.00;
    emp.Plan401k.Cur = 30.00;

    RecomputeTotals(emp, PeriodColumn::Cur, false);
    EXPECT_DOUBLE_EQ(emp.GrossWages.Cur, 1000.00);
    EXPECT_DOUBLE_EQ(emp.NetPay.Cur, 850.00);

    RecomputeTotals(emp, PeriodColumn::Cur, true);
    EXPECT_DOUBLE_EQ(emp.GrossWages.Cur, 1050.00);
    EXPECT_DOUBLE_EQ(emp.NetPay.Cur, 900.00);
}

TEST(RecomputeTotals, RecomputesFromTheGivenColumnThroughYtdOnly) {
    const struct {
        PeriodColumn from;
        int firstRecomputed;
    } cases[] = {{PeriodColumn::Cur, 1},
                 {PeriodColumn::Mtd, 2},
                 {PeriodColumn::Qtd, 3},
                 {PeriodColumn::Ytd, 4}};
    for (const auto& c : cases) {
        EmployeeRec emp = WithStaleTotals();
        emp.Wages = {100, 400, 1200, 5000};
        emp.StateTax = {4, 16, 48, 200};
        emp.FUTALib = {0.6, 2.4, 7.2, 30};
        RecomputeTotals(emp, c.from, false);

        for (int col = 1; col <= 4; ++col) {
            const auto e = static_cast<PeriodColumn>(col);
            SCOPED_TRACE(testing::Message()
                         << "from " << static_cast<int>(c.from) << ", column " << col);
            if (col < c.firstRecomputed) {
                EXPECT_EQ(emp.GrossWages[e], -7);
                EXPECT_EQ(emp.NetPay[e], -7);
                EXPECT_EQ(emp.TotalLib[e], -7);
            } else {
                EXPECT_EQ(emp.GrossWages[e], emp.Wages[e]);
                EXPECT_EQ(emp.TotalDeduct[e], emp.StateTax[e]);
                EXPECT_EQ(emp.NetPay[e], emp.Wages[e] - emp.StateTax[e]);
                EXPECT_EQ(emp.TotalLib[e], emp.FUTALib[e]);
                EXPECT_EQ(emp.PensionPlans[e], 0);
            }
        }
    }
}

}  // namespace
}  // namespace ww
