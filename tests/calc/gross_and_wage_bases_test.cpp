#include <gtest/gtest.h>

#include <string>

#include "calc/gross_and_wage_bases.h"
#include "calc/user_fields.h"
#include "calc_fixture.h"

namespace ww {
namespace {

using test::WeeklyEmployee;

// The ten wage bases of the current period, in one comparable value.
struct Bases {
    double fed, state, city, fica, med, futa, unemp, disb, uiComp, diComp;
    bool operator==(const Bases&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Bases& b) {
    return out << "fed " << b.fed << " state " << b.state << " city " << b.city << " fica "
               << b.fica << " med " << b.med << " futa " << b.futa << " unemp " << b.unemp
               << " disb " << b.disb << " uiComp " << b.uiComp << " diComp " << b.diComp;
}

Bases BasesOf(const EmployeeRec& e) {
    return {e.FedEarnings.Cur, e.StateEarning.Cur, e.CityEarnings.Cur, e.FICAEarnings.Cur,
            e.MedEarnings.Cur, e.FUTAEarnings.Cur, e.UnempEarning.Cur, e.DisbEarnings.Cur,
            e.UICompWages.Cur, e.DICompWages.Cur};
}

Bases AllBases(double v) {
    return {v, v, v, v, v, v, v, v, v, v};
}

// 1,000.00 of regular wages plus what `setUp` adds, with the state and city as given.
EmployeeRec Computed(void (*setUp)(EmployeeRec&), const StateRec& state = {},
                     const CityRec& city = {}) {
    EmployeeRec e = WeeklyEmployee();
    e.RegularRate = 25;
    e.RegularTime = 40;
    setUp(e);
    ComputeGrossAndWageBases(e, state, city);
    return e;
}

TEST(GrossPay, PayComponentsFromRatesAndTime) {
    EmployeeRec e = WeeklyEmployee();
    e.RegularRate = 15;
    e.OverTimeRate = 22.5;
    e.OtherRate = 12;
    e.RegularTime = 40;
    e.OverTime = 5;
    e.HolidayTime = 8;
    ComputeGrossAndWageBases(e, {}, {});
    EXPECT_EQ(e.Wages.Cur, 600.00);
    EXPECT_EQ(e.OverTimePay.Cur, 112.50);
    EXPECT_EQ(e.HolidayPay.Cur, 120.00);
    EXPECT_EQ(e.GrossWages.Cur, 832.50);
    EXPECT_EQ(BasesOf(e), AllBases(832.50));

    e.RegularRate = 10.333;
    e.RegularTime = 3;
    e.OverTime = e.HolidayTime = 0;
    e.VacationTime = 2;
    e.SickTime = 1;
    e.OtherTime = 0.5;
    ComputeGrossAndWageBases(e, {}, {});
    EXPECT_EQ(e.Wages.Cur, 31.00) << "30.999 rounded to cents";
    EXPECT_EQ(e.VacationPay.Cur, 20.67);
    EXPECT_EQ(e.SickPay.Cur, 10.33);
    EXPECT_EQ(e.OtherTimePay.Cur, 6.00);
    EXPECT_DOUBLE_EQ(e.GrossWages.Cur, 68.00);
}

TEST(WageBases, WhatEachItemDoesToTheBases) {
    struct Case {
        std::string item;
        void (*setUp)(EmployeeRec&);
        double gross;
        Bases bases;
    };
    const Case cases[] = {
        {"bonus and tips",
         [](EmployeeRec& e) {
             e.Bonus.Cur = 100;
             e.Tips.Cur = 50;
         },
         1150, AllBases(1150)},
        {"dependent care", [](EmployeeRec& e) { e.DepCareBen.Cur = 100; }, 1100, AllBases(1000)},
        {"fringe benefits",
         [](EmployeeRec& e) { e.FringeBen.Cur = 80; },
         1080,
         AllBases(1080)},  // taxable fringe benefits are FUTA wages too
        {"group-term life",
         [](EmployeeRec& e) { e.GTLIAmount.Cur = 7.5; },
         1000,
         {1007.5, 1007.5, 1007.5, 1007.5, 1007.5, 1000, 1000, 1000, 1000, 1000}},
        {"third-party sick pay",
         [](EmployeeRec& e) { e.TPSPTaxable.Cur = 200; },
         1000,
         {1200, 1200, 1200, 1200, 1200, 1200, 1000, 1000, 1000, 1000}},
        {"user pay", [](EmployeeRec& e) { e.UserPay3.Cur = 60; }, 1060, AllBases(1060)},
        {"tax-exempt user pay",
         [](EmployeeRec& e) {
             e.UserPay3.Cur = 60;
             e.UserTaxExempt(3) = true;
         },
         1060, AllBases(1000)},
        {"tax-exempt user deduction",
         [](EmployeeRec& e) {
             e.UserDeduct1.Cur = 40;
             e.UserTaxExempt(6) = true;
         },
         1000, AllBases(960)},
        {"section 125 deduction, state and city do not allow it",
         [](EmployeeRec& e) {
             e.UserDeduct2.Cur = 50;
             e.UserCafePlan(7) = true;
         },
         1000,
         {950, 1000, 1000, 950, 950, 950, 1000, 1000, 1000, 1000}},
        {"tax-deferred deduction",
         [](EmployeeRec& e) {
             e.UserDeduct3.Cur = 50;
             e.UserTaxDeferred(8) = true;
         },
         1000,
         {950, 950, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},
        {"401(k) typed in, state and city do not allow it",
         [](EmployeeRec& e) { e.Plan401k.Cur = 100; },
         1000,
         {900, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}},  // a deferral is FUTA wages
        {"nonqualified plan", [](EmployeeRec& e) { e.NonQualPlan.Cur = 70; }, 1000, AllBases(1000)},
    };
    for (const Case& c : cases) {
        const EmployeeRec e = Computed(c.setUp);
        EXPECT_DOUBLE_EQ(e.GrossWages.Cur, c.gross) << c.item;
        EXPECT_EQ(BasesOf(e), c.bases) << c.item;
    }
}

TEST(WageBases, StateAndCityFlagsAllowTheExclusions) {
    StateRec state{};
    state.AllowCafPlan = true;
    state.Allow401k = true;
    CityRec city{};
    city.Allow403b = true;
    const EmployeeRec e = Computed(
        [](EmployeeRec& e) {
            e.UserDeduct2.Cur = 50;
            e.UserCafePlan(7) = true;
            e.Plan401k.Cur = 100;
            e.Plan403b.Cur = 30;
        },
        state, city);
    EXPECT_EQ(e.CafePlan.Cur, 50);
    EXPECT_EQ(e.PensionPlans.Cur, 130);
    EXPECT_EQ(e.FedEarnings.Cur, 820);
    EXPECT_EQ(e.StateEarning.Cur, 850) << "401(k) and section 125 allowed, 403(b) not";
    EXPECT_EQ(e.CityEarnings.Cur, 970) << "only the 403(b) allowed";
}

TEST(WageBases, TheNonqualifiedPlanCountsInThePensionTotalOnly) {
    const EmployeeRec e = Computed([](EmployeeRec& e) {
        e.Plan457b.Cur = 40;
        e.NonQualPlan.Cur = 70;
    });
    EXPECT_EQ(e.PensionPlans.Cur, 110);
    EXPECT_EQ(e.FedEarnings.Cur, 960);
}

TEST(GroupTermLife, ImputedIncomeByAge) {
    struct Case {
        const char* born;
        double faceAmount, employeePays;
        std::uint8_t frequency;
        double expected;
    };
    const Case cases[] = {
        {"06/15/1975", 100000, 0, 4, 7.50},    // 45: 50 x 0.15 x 12 = 90.00 a year
        {"06/15/1975", 100000, 30, 4, 5.00},   // less what the employee pays
        {"06/15/1975", 100000, 90, 4, 0},      // pays it all
        {"06/15/1975", 40000, 0, 4, 0},        // no coverage above 50,000
        {"01/01/1996", 150000, 0, 1, 1.15},    // 24: 100 x 0.05 x 12 / 52 = 1.1538
        {"01/01/1995", 150000, 0, 2, 2.77},    // 25: 100 x 0.06 x 12 / 26 = 2.769
        {"12/31/1950", 250000, 0, 3, 206.00},  // 70: 200 x 2.06 x 12 / 24
        {"01/01/2021", 100000, 0, 4, 0},       // not born in 2020: no cost in the table
        {"not a date", 100000, 0, 4, 0},       // year 0: aged 2020
    };
    for (const Case& c : cases) {
        EmployeeRec e = WeeklyEmployee();
        e.GTLIAutoCalc = true;
        e.DateOfBirth = c.born;
        e.GTLIFaceAmt = c.faceAmount;
        e.GTLIEmpPmt = c.employeePays;
        e.PayFrequency = c.frequency;
        ComputeGroupTermLife(e, BirthYear(e));
        EXPECT_DOUBLE_EQ(e.GTLIAmount.Cur, c.expected) << c.born << " " << c.faceAmount;
    }
}

TEST(GroupTermLife, ComputedIncomeIsTaxedButNotPaid) {
    const EmployeeRec e = Computed([](EmployeeRec& e) {
        e.GTLIAutoCalc = true;
        e.DateOfBirth = "06/15/1975";
        e.GTLIFaceAmt = 100000;
        e.PayFrequency = 4;
    });
    EXPECT_EQ(e.GTLIAmount.Cur, 7.50);
    EXPECT_EQ(e.GrossWages.Cur, 1000);
    EXPECT_EQ(e.FedEarnings.Cur, 1007.50);
    EXPECT_EQ(e.FICAEarnings.Cur, 1007.50);
    EXPECT_EQ(e.MedEarnings.Cur, 1007.50);
    EXPECT_EQ(e.FUTAEarnings.Cur, 1000);
}

TEST(PensionPercentages, ContributionsWithinTheYearlyLimits) {
    struct Case {
        const char* born;
        double percent, ytd, expected;
    };
    const Case cases[] = {
        {"03/01/1980", 10, 19000, 200},  // 10 % of 2,000.00 federal wages
        {"03/01/1980", 10, 19400, 100}, {"03/01/1980", 10, 19500, 0},
        {"03/01/1970", 10, 19500, 200},                        // 50 or older: 26,000
        {"03/01/1970", 10, 25900, 100}, {"", 10, 19400, 100},  // no birth date: born 1971
    };
    for (const Case& c : cases) {
        for (PeriodTotals EmployeeRec::*plan :
             {&EmployeeRec::Plan401k, &EmployeeRec::Plan403b, &EmployeeRec::Plan457b}) {
            EmployeeRec e = WeeklyEmployee();
            e.DateOfBirth = c.born;
            e.FedEarnings.Cur = 2000;
            e.Plan401kPct = e.Plan403bPct = e.Plan457bPct = c.percent;
            (e.*plan).Ytd = c.ytd;
            ComputePensionPercentages(e, BirthYear(e));
            EXPECT_DOUBLE_EQ((e.*plan).Cur, c.expected) << c.born << " ytd " << c.ytd;
        }
    }
}

TEST(PensionPercentages, ContributionsAreWholeCents) {
    // 10 % of 10,833.33 is 1,083.333; the plan deducts 1,083.33 and, at the limit, the whole
    // cents left of 19,500.00.
    const struct {
        double ytd, expected;
    } cases[] = {{0, 1083.33}, {18416.70, 1083.30}, {19499.94, 0.06}, {19500, 0}};
    for (const auto& c : cases) {
        EmployeeRec e = WeeklyEmployee();
        e.DateOfBirth = "03/01/1980";
        e.FedEarnings.Cur = 10833.33;
        e.Plan401kPct = 10;
        e.Plan401k.Ytd = c.ytd;
        ComputePensionPercentages(e, BirthYear(e));
        EXPECT_EQ(e.Plan401k.Cur, c.expected) << "ytd " << c.ytd;
    }
}

TEST(PensionPercentages, SimplePlansHaveTheirOwnLimitAndTypedAmountsStay) {
    EmployeeRec e = WeeklyEmployee();
    e.DateOfBirth = "03/01/1960";
    e.FedEarnings.Cur = 2000;
    e.Plan408k6Pct = 5;
    e.Plan408k6.Ytd = 13450;
    e.IRASimplePct = 3;
    e.IRASimple.Ytd = 1000;
    e.Plan401k.Cur = 55;  // typed in manual entry, no percentage
    ComputePensionPercentages(e, BirthYear(e));
    EXPECT_DOUBLE_EQ(e.Plan408k6.Cur, 50);
    EXPECT_DOUBLE_EQ(e.IRASimple.Cur, 60);
    EXPECT_EQ(e.Plan401k.Cur, 55);
}

TEST(PensionPercentages, TakenOnTheWagesBeforeThePlans) {
    const EmployeeRec e = Computed([](EmployeeRec& e) {
        e.DateOfBirth = "03/01/1980";
        e.Plan401kPct = 10;
        e.UserDeduct1.Cur = 50;
        e.UserCafePlan(6) = true;
    });
    EXPECT_EQ(e.Plan401k.Cur, 100) << "10 % of 1,000.00, before section 125";
    EXPECT_EQ(e.FedEarnings.Cur, 850);
}

}  // namespace
}  // namespace ww
