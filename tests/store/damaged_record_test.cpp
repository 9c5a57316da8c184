#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "raw_bytes.h"
#include "store/company_rec.h"
#include "store/employee_rec.h"
#include "store/payroll_state.h"

namespace ww {
namespace {

// All bytes 0xFF: every length byte reads 255, every double is a NaN, every flag byte 255.
TEST(DamagedRecord, OverlongTextsAreClampedAndNaNAmountsTolerated) {
    EmployeeRec emp;
    test::FillBytes(emp, 0xFF);
    CompanyRec company;
    test::FillBytes(company, 0xFF);

    EXPECT_EQ(emp.LastName.Length(), 18u);
    EXPECT_EQ(emp.F1095CCovName(18).Bytes().size(), 40u);
    EXPECT_EQ(emp.F1095CBox17(12).Length(), 20u);
    EXPECT_EQ(company.PayDate.Length(), 10u);
    EXPECT_EQ(company.UserItemName(15).Length(), 20u);
    EXPECT_EQ(company.HistPayDate(65).Length(), 10u);
    EXPECT_TRUE(emp.Deceased) << "any non-zero flag byte reads as true";

    RecomputeTotals(emp, PeriodColumn::Cur, false);
    EXPECT_TRUE(std::isnan(emp.NetPay.Ytd));

    EmployeeActivity activity;
    activity.Add(emp);
    const PayrollState state = PayrollStateOf(company, activity);
    EXPECT_TRUE(state.ready) << "PeriodReady is set and the pay date is not a date";
    EXPECT_FALSE(state.periodActive);
    EXPECT_TRUE(state.processed) << "a NaN is not zero";
    EXPECT_FALSE(state.historyPresent) << "PriorPeriodCount reads -1";
}

TEST(DamagedRecord, InfiniteAmountsTolerated) {
    EmployeeRec emp{};
    emp.Wages.Cur = std::numeric_limits<double>::infinity();
    emp.Tips.Cur = std::numeric_limits<double>::infinity();
    emp.FederalTax.Cur = std::numeric_limits<double>::infinity();
    RecomputeTotals(emp, PeriodColumn::Cur, false);
    EXPECT_TRUE(std::isnan(emp.GrossWages.Cur)) << "infinite tips taken out of infinite pay";
    EXPECT_TRUE(std::isnan(emp.NetPay.Cur));
    EXPECT_EQ(emp.GrossWages.Ytd, 0);
}

}  // namespace
}  // namespace ww
