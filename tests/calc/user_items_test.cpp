#include <gtest/gtest.h>

#include "calc/limit_to_maximum.h"
#include "calc/recurring_amounts.h"
#include "calc/user_fields.h"
#include "calc_fixture.h"

namespace ww {
namespace {

using test::WeeklyEmployee;

TEST(LimitToMaximum, KeepsTheYearWithinTheMaximum) {
    struct Case {
        double maximum, ytd, amount, expected;
    };
    const Case cases[] = {
        {19500, 19000, 200, 200},    // fits
        {19500, 19400, 200, 100},    // only the part up to the maximum
        {19500, 19500, 200, 0},      // the year is full
        {19500, 20000, 200, 0},      // already beyond it
        {999999.99, 0, 1500, 1500},  // the default maximum never limits in practice
        {0, 0, 75, 0},               // a maximum of 0 makes the item 0
        {100, 0, -20, 0},            // nothing negative comes through
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LimitToMaximum(c.maximum, c.ytd, c.amount), c.expected)
            << c.maximum << " " << c.ytd << " " << c.amount;
    // The part up to the maximum is whole cents, without the noise of the subtraction
    // (19,500.00 - 18,416.67 is 1,083.3299999999981 in doubles).
    EXPECT_EQ(LimitToMaximum(19500, 18416.67, 1083.34), 1083.33);
}

TEST(UserField, NumbersTheFifteenItemsInOrder) {
    EmployeeRec e = WeeklyEmployee();
    EXPECT_EQ(&UserField(e, 1), &e.UserPay1);
    EXPECT_EQ(&UserField(e, 5), &e.UserPay5);
    EXPECT_EQ(&UserField(e, 6), &e.UserDeduct1);
    EXPECT_EQ(&UserField(e, 11), &e.UserLib1);
    EXPECT_EQ(&UserField(e, 15), &e.UserLib5);
    EXPECT_EQ(&RecurringUserAmount(e, 7), &e.RUserDeduct2);
    EXPECT_THROW(UserField(e, 0), std::out_of_range);
    EXPECT_THROW(UserField(e, 16), std::out_of_range);
}

TEST(ApplyRecurringAmounts, CopiesTheRecurringAmountsOfNamedItems) {
    CompanyRec company{};
    company.UserItemName(1) = "Mileage";
    company.UserItemName(7) = "Union dues";
    company.UserItemName(12) = "  ";  // blank: not in use
    EmployeeRec e = WeeklyEmployee();
    e.RDepCareBen = 100;
    e.RFringeBen = 20;
    e.RGTLIAmount = 7.5;
    e.RHealthIns = 45;
    e.RNonQualPlan = 30;
    e.RUserPay1 = 40;
    e.RUserPay2 = 99;  // no name: not applied
    e.UserPay2.Cur = 12;
    e.RUserDeduct2 = 25;
    e.UserMaxAmt(7) = 300;
    e.UserDeduct2.Ytd = 290;  // only 10 left this year
    e.RUserLib2 = 60;

    ApplyRecurringAmounts(e, company);

    EXPECT_EQ(e.DepCareBen.Cur, 100);
    EXPECT_EQ(e.FringeBen.Cur, 20);
    EXPECT_EQ(e.GTLIAmount.Cur, 7.5);
    EXPECT_EQ(e.HealthIns.Cur, 45);
    EXPECT_EQ(e.NonQualPlan.Cur, 30);
    EXPECT_EQ(e.UserPay1.Cur, 40);
    EXPECT_EQ(e.UserPay2.Cur, 12);
    EXPECT_DOUBLE_EQ(e.UserDeduct2.Cur, 10);
    EXPECT_EQ(e.UserLib2.Cur, 0);
}

TEST(ApplyRecurringAmounts, LeavesComputedGroupTermLifeToItsStep) {
    EmployeeRec e = WeeklyEmployee();
    e.GTLIAutoCalc = true;
    e.RGTLIAmount = 7.5;
    e.GTLIAmount.Cur = 3.25;
    ApplyRecurringAmounts(e, CompanyRec{});
    EXPECT_EQ(e.GTLIAmount.Cur, 3.25);
}

// An employee whose previous pass left wages 1,000.00, gross 1,200.00 (of which the item's own
// 100.00), net 800.00, federal wages 900.00, Medicare wages 1,100.00 and 40 + 5 + 3 hours.
EmployeeRec AfterAPass(int item, int action, double multiplier) {
    EmployeeRec e = WeeklyEmployee();
    e.Wages.Cur = 1000;
    e.GrossWages.Cur = 1200;
    e.NetPay.Cur = 800;
    e.FedEarnings.Cur = 900;
    e.MedEarnings.Cur = 1100;
    e.RegularTime = 40;
    e.OverTime = 5;
    e.SickTime = 3;
    e.UserAction(item) = static_cast<std::uint8_t>(action);
    e.UserAmount(item) = multiplier;
    UserField(e, item).Cur = 100;
    return e;
}

TEST(ComputeUserFields, EachActionOnEachKindOfItem) {
    struct Case {
        int item, action;
        double multiplier, expected;
    };
    const Case cases[] = {
        {1, 1, 10, 100},                        // 10 % of regular wages
        {6, 1, 10, 100},      {1, 2, 10, 110},  // pay: 10 % of gross without itself
        {6, 2, 10, 120},                        // deduction: 10 % of gross
        {11, 2, 10, 120},                       // liability: 10 % of gross
        {3, 3, 1.5, 60},                        // per regular hour
        {8, 4, 0.25, 12},                       // per hour of all time
        {2, 5, 10, 90},                         // pay: 10 % of net before itself
        {9, 5, 10, 90},                         // deduction: 10 % of net before itself
        {14, 5, 10, 80},                        // liability: 10 % of net
        {4, 6, 2, 18},                          // 2 % of federal wages
        {15, 7, 1.45, 15.95},                   // 1.45 % of Medicare wages
        {7, 1, 0.0333, 0.33},                   // 0.333 rounded to cents
        {5, 0, 10, 100},                        // no action: kept
        {10, 8, 10, 100},                       // no such action: kept
    };
    for (const Case& c : cases) {
        EmployeeRec e = AfterAPass(c.item, c.action, c.multiplier);
        ComputeUserFields(e);
        EXPECT_DOUBLE_EQ(UserField(e, c.item).Cur, c.expected)
            << "item " << c.item << " action " << c.action;
    }
}

TEST(ComputeUserFields, LimitsToTheYearlyMaximum) {
    EmployeeRec e = AfterAPass(6, 1, 10);
    e.UserMaxAmt(6) = 1030;
    e.UserDeduct1.Ytd = 1000;
    ComputeUserFields(e);
    EXPECT_DOUBLE_EQ(e.UserDeduct1.Cur, 30);

    e = AfterAPass(6, 1, 10);
    e.UserMaxAmt(6) = 0;
    ComputeUserFields(e);
    EXPECT_EQ(e.UserDeduct1.Cur, 0);
}

}  // namespace
}  // namespace ww
