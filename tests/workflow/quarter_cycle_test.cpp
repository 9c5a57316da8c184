#include <gtest/gtest.h>

#include "common/dates.h"
#include "shell/reminder.h"
#include "workflow/automatic_processing.h"
#include "workflow/pay_period.h"
#include "workflow/period_close.h"
#include "workflow/posting.h"
#include "workflow_fixture.h"

namespace ww {
namespace {

// The first quarter of 2020 paid weekly, every Friday from 01/10 to 03/27, through the
// commands as the user runs them: pay period, automatic processing, posting, the month closes
// after the last Fridays of January and February, the quarter close after March.
//
// Ann earns 40 h x 15.00 = 600.00 a week: federal 60.00, social security 37.20, Medicare 8.70,
// New Jersey 6.00, net 488.10; FUTA 3.60 a week until her 7,000.00 is reached in week 12
// (400.00 left: 2.40). Cy is paid biweekly and so not in these weekly payrolls. Bo earns
// 40 h x 20.00 = 800.00: federal 80.00, social security 49.60, Medicare 11.60, state 8.00, net
// 650.80; FUTA 4.80 a week, in week 9 3.60 on the 600.00 left. Each pay date owes
// 140.00 + 2 x 86.80 + 2 x 20.30 = 354.20 of deposits.
class QuarterCycleTest : public test::WorkflowClient {};

TEST_F(QuarterCycleTest, FirstQuarterOfWeeklyPayrolls) {
    const int ann = AddEmployee(test::HourlyEmployee("Ann", 1, 15));
    const int cy = AddEmployee(test::HourlyEmployee("Cy", 2, 30));
    const int bo = AddEmployee(test::HourlyEmployee("Bo", 1, 20));
    dm.Company.PayDateFrom = "01/01/2020";
    dm.Company.PayDateTo = "01/07/2020";
    dm.Company.StartChkNum = 1001;
    dm.Company.PayPeriodFilter = 1;

    const char* const payDates[12] = {"01/10/2020", "01/17/2020", "01/24/2020", "01/31/2020",
                                      "02/07/2020", "02/14/2020", "02/21/2020", "02/28/2020",
                                      "03/06/2020", "03/13/2020", "03/20/2020", "03/27/2020"};
    std::vector<std::string> reminders;
    for (int week = 0; week < 12; ++week) {
        PayPeriodSetup setup(dm);
        setup.Fields.PayDate = AddDays(setup.Fields.PayDateTo, 3);
        ASSERT_EQ(setup.Fields.PayDate, payDates[week]);
        EXPECT_FALSE(setup.Process());
        ASSERT_TRUE(setup.Accepted()) << payDates[week];
        setup.Close();

        ASSERT_TRUE(AutomaticProcessing(dm));
        EXPECT_EQ(Read(ann).CheckNumber, 1001 + 2 * week);
        EXPECT_EQ(Read(bo).CheckNumber, 1002 + 2 * week);

        const auto posted = PostPayroll(dm, [] { return true; });
        ASSERT_TRUE(posted) << payDates[week];
        if (auto text = ReminderText(posted->month, posted->day)) reminders.push_back(*text);
        if (week == 3 || week == 7) {
            messages.Answer(MsgResult::OK);
            ASSERT_TRUE(CloseMonth(dm));
        }
    }
    ASSERT_EQ(reminders.size(), 3u) << "after 01/31, 02/28 and 03/27";
    EXPECT_EQ(reminders[0], *ReminderText(1, 31));
    EXPECT_NE(reminders[0].find("\"Close Month\""), std::string::npos);
    EXPECT_NE(reminders[1].find("\"Close Month\""), std::string::npos);
    EXPECT_NE(reminders[2].find("\"Close Quarter\""), std::string::npos);
    // Twelve confirmations of automatic processing and two month closes of two messages each:
    // no new-month or new-quarter warning, no error.
    EXPECT_EQ(messages.Texts().size(), 16u);

    const CompanyRec& c = dm.Company;
    EXPECT_EQ(c.PriorPeriodCount, 12);
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_EQ(c.HistPayDate(slot).Str(), payDates[slot - 1]);
        EXPECT_EQ(c.HistPayDateTo(slot).Str(), AddDays(payDates[slot - 1], -3));
    }
    EXPECT_EQ(c.HistPayDateFrom(1).Str(), "01/01/2020");
    EXPECT_EQ(c.HistPayDateFrom(12).Str(), "03/18/2020");
    EXPECT_EQ(c.PayDateFrom.Str(), "03/25/2020");
    EXPECT_EQ(c.PayDateTo.Str(), "03/31/2020");
    EXPECT_EQ(c.PayDate.Bytes(), kEmptyDateMask);
    EXPECT_EQ(c.StartChkNum, 1025);
    EXPECT_EQ(c.LastChkNum, 1024);
    EXPECT_EQ(c.LastPostedMonth, 3);
    EXPECT_EQ(c.CurrentQuarter, 1);
    EXPECT_EQ(c.QuarterEndDate.Str(), "03/31/2020");

    const int fridays[3][4] = {{10, 17, 24, 31}, {7, 14, 21, 28}, {6, 13, 20, 27}};
    for (int month = 1; month <= 3; ++month) {
        double days = 0;
        for (int day = 1; day <= 31; ++day) days += c.SchBDaily(month, day);
        for (int day : fridays[month - 1]) EXPECT_NEAR(c.SchBDaily(month, day), 354.20, 1e-9);
        EXPECT_NEAR(days, 1416.80, 1e-9) << "nothing on other days";
        EXPECT_NEAR(c.SchBMonthTotal(month), 1416.80, 1e-9);
        EXPECT_NEAR(c.StateTaxByMonth(month), 56.00, 1e-9);
        EXPECT_EQ(c.EmployeesPaid(month), 2);
    }
    EXPECT_NEAR(c.TaxLibQtr, 4250.40, 1e-9);
    EXPECT_NEAR(c.F940Amount(14), 84.00, 1e-9);
    EXPECT_EQ(c.F940Amount(15), 0);
    EXPECT_NEAR(c.F940Amount(18), 84.00, 1e-9);

    const EmployeeRec a = Read(ann);
    EXPECT_NEAR(a.GrossWages.Ytd, 7200, 1e-9);
    EXPECT_NEAR(a.GrossWages.Qtd, 7200, 1e-9);
    EXPECT_NEAR(a.GrossWages.Mtd, 2400, 1e-9) << "March is still open";
    EXPECT_NEAR(a.FederalTax.Qtd, 720, 1e-9);
    EXPECT_NEAR(a.FICATax.Qtd, 446.40, 1e-9);
    EXPECT_NEAR(a.MedicareTax.Qtd, 104.40, 1e-9);
    EXPECT_NEAR(a.StateTax.Qtd, 72, 1e-9);
    EXPECT_NEAR(a.NetPay.Ytd, 5857.20, 1e-9);
    EXPECT_NEAR(a.FUTALib.Ytd, 42, 1e-9);
    EXPECT_NEAR(a.HoursPaid.Ytd, 480, 1e-9);
    EXPECT_EQ(a.BaseWeeks, 12);
    EXPECT_NEAR(a.HistFUTALib(11), 3.60, 1e-9);
    EXPECT_NEAR(a.HistFUTALib(12), 2.40, 1e-9);
    EXPECT_NEAR(a.HistNetPay(5), 488.10, 1e-9);
    const EmployeeRec b = Read(bo);
    EXPECT_NEAR(b.GrossWages.Ytd, 9600, 1e-9);
    EXPECT_NEAR(b.NetPay.Ytd, 7809.60, 1e-9);
    EXPECT_NEAR(b.FUTALib.Ytd, 42, 1e-9);
    EXPECT_NEAR(b.HistFUTALib(9), 3.60, 1e-9);
    EXPECT_EQ(b.HistFUTALib(10), 0);
    EXPECT_EQ(b.BaseWeeks, 12);
    for (int slot = 1; slot <= 12; ++slot) {
        EXPECT_EQ(a.HistCheckNumber(slot), 1001 + 2 * (slot - 1));
        EXPECT_EQ(b.HistCheckNumber(slot), 1002 + 2 * (slot - 1));
        EXPECT_NEAR(b.HistGrossWages(slot), 800, 1e-9);
    }
    const EmployeeRec cyRec = Read(cy);
    EXPECT_EQ(cyRec.GrossWages.Ytd, 0);
    EXPECT_EQ(cyRec.HistCheckNumber(12), 0);
    EXPECT_EQ(cyRec.BaseWeeks, 0);

    messages.Answer(MsgResult::OK);
    ASSERT_TRUE(CloseQuarter(dm));
    EXPECT_TRUE(std::filesystem::exists(dm.Folders.quarterly / "X_1Q.P20"));
    EXPECT_TRUE(std::filesystem::exists(dm.Folders.quarterly / "X_1Q.C20"));
    const EmployeeRec closed = Read(ann);
    EXPECT_EQ(closed.GrossWages.Qtd, 0);
    EXPECT_EQ(closed.GrossWages.Mtd, 0);
    EXPECT_NEAR(closed.GrossWages.Ytd, 7200, 1e-9);
    EXPECT_EQ(closed.BaseWeeks, 0);
    EXPECT_EQ(c.CurrentQuarter, 0);
    EXPECT_EQ(c.TaxLibQtr, 0);
    EXPECT_NEAR(c.F940Amount(18), 84.00, 1e-9);

    // April starts without a warning: the month and the quarter are closed.
    messages.Clear();
    PayPeriodSetup april(dm);
    EXPECT_FALSE(april.CloseMonthEnabled());
    april.Fields.PayDate = "04/03/2020";
    april.Process();
    EXPECT_TRUE(april.Accepted());
    EXPECT_TRUE(messages.Texts().empty());
}

}  // namespace
}  // namespace ww
