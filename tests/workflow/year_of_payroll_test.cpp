#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/dates.h"
#include "shell/reminder.h"
#include "workflow/automatic_processing.h"
#include "workflow/pay_period.h"
#include "workflow/period_close.h"
#include "workflow/posting.h"
#include "workflow_fixture.h"

namespace ww {
namespace {

bool WholeCents(double amount) {
    const double cents = amount * 100;
    return std::fabs(cents - std::round(cents)) < 1e-6;
}

// A whole year of weekly payrolls, paid every Tuesday from 01/07 to 12/29, for one New Jersey
// employee earning 3,000.00 a week, through the commands as the user runs them, with the
// month and quarter closes the reminders ask for. New Jersey's 2020 employee rates:
// unemployment 0.425 % of 35,300 (150.025, so 150.03 for the year) and disability with family
// leave 0.26 % + 0.16 % of 134,900 (350.74 + 215.84 = 566.58), as the New Jersey Department of
// Labor published them for 2020.
//
// Social security 186.00 a week reaches 137,700 in week 46 (167.40 on 2,700.00): 8,537.40.
// FUTA 18.00 a week reaches 7,000 in week 3 (6.00): 42.00. Unemployment 12.75 a week reaches
// the base in week 12 (9.775 on 2,300.00 is 9.78): 150.03. Disability 12.60 a week reaches the
// base in week 45 (12.18 on 2,900.00): 566.58.
class YearOfPayrollTest : public test::WorkflowClient {};

TEST_F(YearOfPayrollTest, WeeklyPayrollsReachEveryYearlyMaximumExactly) {
    dm.RSState.SetCurrentRecord(test::kNewJersey);
    dm.RSState.GetRec();
    dm.State.UnempTaxRate = 0.425;
    dm.State.UnempMaxWage = 35300;
    dm.State.DisbTaxRate = 0.42;
    dm.State.DisbMaxWage = 134900;
    dm.RSState.PostRec();
    const int dee = AddEmployee(test::HourlyEmployee("Dee", 1, 75));  // 40 h x 75.00
    dm.Company.PayDateFrom = "01/01/2020";
    dm.Company.PayDateTo = "01/07/2020";
    dm.Company.PayPeriodFilter = 1;

    for (int week = 0; week < 52; ++week) {
        PayPeriodSetup setup(dm);
        setup.Fields.PayDate = setup.Fields.PayDateTo;
        EXPECT_FALSE(setup.Process());
        ASSERT_TRUE(setup.Accepted()) << setup.Fields.PayDate;
        setup.Close();
        ASSERT_TRUE(AutomaticProcessing(dm));

        const EmployeeRec e = Read(dee);
        ASSERT_EQ(e.GrossWages.Cur, 3000.00) << "week " << week + 1;
        for (const double amount : {e.NetPay.Cur, e.TotalDeduct.Cur, e.FICATax.Cur,
                                    e.MedicareTax.Cur, e.UnempTax.Cur, e.DisbTax.Cur,
                                    e.FUTALib.Cur, e.TotalLib.Cur})
            EXPECT_TRUE(WholeCents(amount)) << amount << " in week " << week + 1;

        const auto posted = PostPayroll(dm, [] { return true; });
        ASSERT_TRUE(posted) << "week " << week + 1;
        const auto reminder = ReminderText(posted->month, posted->day);
        if (!reminder) continue;
        messages.Answer(MsgResult::OK);
        if (reminder->find("\"Close Quarter\"") != std::string::npos)
            ASSERT_TRUE(CloseQuarter(dm));
        else
            ASSERT_TRUE(CloseMonth(dm));
    }
    EXPECT_EQ(dm.Company.HistPayDate(1).Str(), "01/07/2020");
    EXPECT_EQ(dm.Company.HistPayDate(52).Str(), "12/29/2020");
    const EmployeeRec e = Read(dee);
    EXPECT_EQ(e.GrossWages.Ytd, 156000.00);
    EXPECT_DOUBLE_EQ(e.FICAEarnings.Ytd, 137700.00);
    EXPECT_DOUBLE_EQ(e.FICATax.Ytd, 8537.40);
    EXPECT_DOUBLE_EQ(e.FUTAEarnings.Ytd, 7000.00);
    EXPECT_DOUBLE_EQ(e.FUTALib.Ytd, 42.00);
    EXPECT_DOUBLE_EQ(e.UnempEarning.Ytd, 35300.00);
    EXPECT_DOUBLE_EQ(e.UnempTax.Ytd, 150.03);
    EXPECT_DOUBLE_EQ(e.DisbEarnings.Ytd, 134900.00);
    EXPECT_DOUBLE_EQ(e.DisbTax.Ytd, 566.58);
    EXPECT_TRUE(WholeCents(e.NetPay.Ytd));
}

}  // namespace
}  // namespace ww
