#include "workflow/pay_period.h"

#include <gtest/gtest.h>

#include "common/dates.h"
#include "workflow_fixture.h"

namespace ww {
namespace {

PayPeriodFields Period(const char* from, const char* to, const char* payDate,
                       const char* check = "0") {
    PayPeriodFields f;
    f.PayDateFrom = from;
    f.PayDateTo = to;
    f.PayDate = payDate;
    f.StartChkNum = check;
    return f;
}

TEST(PayPeriodChecksTest, FirstFailureInOrder) {
    struct Case {
        PayPeriodFields fields;
        bool generateChecks;
        const char* field;  // nullptr: accepted
        const char* message;
    };
    const Case cases[] = {
        {Period("  /  /    ", "  /  /    ", "  /  /    "), false, "PayDateFrom",
         "The starting pay period date is invalid."},
        {Period("02/30/2020", "03/07/2020", "03/09/2020"), false, "PayDateFrom",
         "The starting pay period date is invalid."},
        {Period("03/01/2020", "03/01/2020", "03/09/2020"), false, "PayDateTo",
         "The ending pay period date is invalid."},
        {Period("03/01/2020", "3/7/2020", "03/09/2020"), false, "PayDateTo",
         "The ending pay period date is invalid."},
        {Period("03/08/2020", "03/01/2020", "03/09/2020"), false, "PayDateTo",
         "The ending pay period date cannot be~before the starting pay period date."},
        {Period("03/01/2020", "03/07/2020", "  /  /    "), false, "PayDate",
         "The pay date is invalid"},
        {Period("12/25/2020", "12/31/2020", "01/04/2021"), false, "PayDate",
         "The pay date must be within calendar year 2020"},
        {Period("12/23/2019", "12/29/2019", "12/31/2019"), false, "PayDate",
         "The pay date must be within calendar year 2020"},
        {Period("03/01/2020", "03/07/2020", "03/09/2020", "0"), true, "StartChkNum",
         "The  starting check number cannot be  \"0\"~when generate checks has been "
         "selected."},
        {Period("12/21/2020", "12/27/2020", "12/31/2020", "0"), false, nullptr, nullptr},
        {Period("12/25/2019", "12/31/2019", "01/01/2020", "1001"), true, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        const FieldCheck error = CheckPayPeriod(k.fields, k.generateChecks);
        const std::string what = k.fields.PayDateFrom + " " + k.fields.PayDateTo + " " +
                                 k.fields.PayDate + " #" + k.fields.StartChkNum;
        if (!k.field) {
            EXPECT_FALSE(error) << what;
            continue;
        }
        ASSERT_TRUE(error) << what;
        EXPECT_EQ(error->field, k.field) << what;
        EXPECT_EQ(error->message, k.message) << what;
    }
}

TEST(PayPeriodChecksTest, PlusAndMinusStepTheCheckNumber) {
    EXPECT_EQ(StepCheckNumber("0", false), "0");
    EXPECT_EQ(StepCheckNumber("", false), "0");
    EXPECT_EQ(StepCheckNumber("0", true), "1");
    EXPECT_EQ(StepCheckNumber("1001", false), "1000");
    EXPECT_EQ(StepCheckNumber("1001", true), "1002");
    EXPECT_EQ(StepCheckNumber("999999", true), "999999");
}

class PayPeriodSetupTest : public test::WorkflowClient {
protected:
    // One employee with month-to-date and quarter-to-date pay of a February posting.
    void OpenMonthAndQuarter() {
        EmployeeRec e = test::HourlyEmployee("Ann", 1, 10);
        e.GrossWages.Mtd = e.GrossWages.Qtd = e.GrossWages.Ytd = 400;
        AddEmployee(e);
        dm.Company.LastPostedMonth = 2;
        dm.Company.CurrentQuarter = 1;
    }
};

TEST_F(PayPeriodSetupTest, ProcessStoresThePeriod) {
    dm.Company.PayDateFrom = "02/01/2020";
    PayPeriodSetup setup(dm);
    EXPECT_EQ(setup.Fields.PayDateFrom, "02/01/2020");
    EXPECT_FALSE(IsValidDate(setup.Fields.PayDate));
    EXPECT_FALSE(setup.CloseMonthEnabled());
    setup.Fields = Period("03/01/2020", "03/07/2020", "03/09/2020", "1001");
    setup.Fields.PayPeriodFilter = 2;
    EXPECT_FALSE(setup.Process());
    EXPECT_TRUE(setup.Accepted());
    setup.Close();
    EXPECT_TRUE(messages.Texts().empty());

    dm.Company = CompanyRec{};
    dm.RSCompany.FirstRec();
    const CompanyRec& c = dm.Company;
    EXPECT_EQ(c.PayDateFrom.Str(), "03/01/2020");
    EXPECT_EQ(c.PayDateTo.Str(), "03/07/2020");
    EXPECT_EQ(c.PayDate.Str(), "03/09/2020");
    EXPECT_EQ(c.StartChkNum, 1001);
    EXPECT_EQ(c.PayPeriodFilter, 2);
}

TEST_F(PayPeriodSetupTest, FailedCheckIsShownAndStoresNothing) {
    PayPeriodSetup setup(dm);
    setup.Fields = Period("03/01/2020", "03/07/2020", "01/04/2021");
    const FieldCheck error = setup.Process();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->field, "PayDate");
    EXPECT_FALSE(setup.Accepted());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"The pay date must be within calendar year 2020"});
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);
    EXPECT_TRUE(dm.Company.PayDate.Empty()) << "as a new client has it";
}

TEST_F(PayPeriodSetupTest, NewMonthWarningNoKeepsTheDialogOpen) {
    OpenMonthAndQuarter();
    PayPeriodSetup setup(dm);
    EXPECT_TRUE(setup.CloseMonthEnabled());
    EXPECT_TRUE(setup.CloseQuarterEnabled());
    setup.Fields = Period("03/01/2020", "03/07/2020", "03/09/2020");
    messages.Answer(MsgResult::No);
    EXPECT_FALSE(setup.Process());
    EXPECT_FALSE(setup.Accepted());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.LastText(),
              "The  pay date  you have entered  starts a new month and~and there are employees "
              "with accumulated month-to-date~totals from a previous month.~~Do you want to "
              "process this payroll anyway?~~");
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(messages.Shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.Shown()[0].defaultButton, MsgResult::No);
    EXPECT_EQ(dm.Company.PayDate.Str(), "03/09/2020") << "the values stay in memory";

    messages.Answer(MsgResult::Yes);
    EXPECT_FALSE(setup.Process());
    EXPECT_TRUE(setup.Accepted()) << "March lies in the first quarter: no quarter warning";
    EXPECT_EQ(messages.Shown().size(), 2u);
}

TEST_F(PayPeriodSetupTest, NewQuarterWarning) {
    OpenMonthAndQuarter();
    PayPeriodSetup setup(dm);
    setup.Fields = Period("04/01/2020", "04/07/2020", "04/09/2020");
    messages.Answer(MsgResult::Yes);
    messages.Answer(MsgResult::No);
    setup.Process();
    EXPECT_FALSE(setup.Accepted());
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(messages.LastText(),
              "The  pay date  you have entered  starts a new quarter and~and there are employees "
              "with accumulated quarter-to-date~totals from a previous quarter.~~Do you want to "
              "process this payroll anyway?~~");
    messages.Answer(MsgResult::Yes);
    messages.Answer(MsgResult::Yes);
    setup.Process();
    EXPECT_TRUE(setup.Accepted());
}

TEST_F(PayPeriodSetupTest, NoWarningsWithoutAPostingOrAQuarter) {
    OpenMonthAndQuarter();
    dm.Company.LastPostedMonth = 0;  // totals taken over from last year, nothing posted yet
    dm.Company.CurrentQuarter = 0;   // the quarter was closed
    PayPeriodSetup setup(dm);
    setup.Fields = Period("07/01/2020", "07/07/2020", "07/09/2020");
    setup.Process();
    EXPECT_TRUE(setup.Accepted());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(PayPeriodSetupTest, CancelKeepsTheDatesButNoActivePeriod) {
    Activate("02/01/2020", "02/07/2020", "02/10/2020", 5);
    PayPeriodSetup setup(dm);
    setup.Fields.PayDateFrom = "02/08/2020";
    setup.Fields.PayDateTo = "02/14/2020";
    setup.Cancel();
    setup.Close();
    dm.Company = CompanyRec{};
    dm.RSCompany.FirstRec();
    EXPECT_EQ(dm.Company.PayDateFrom.Str(), "02/08/2020");
    EXPECT_EQ(dm.Company.PayDateTo.Str(), "02/14/2020");
    EXPECT_EQ(dm.Company.PayDate.Bytes(), kEmptyDateMask);
    EXPECT_EQ(dm.Company.StartChkNum, 5);
}

TEST_F(PayPeriodSetupTest, CloseButtonsFollowTheirCommands) {
    OpenMonthAndQuarter();
    PayPeriodSetup setup(dm);
    messages.Answer(MsgResult::OK);
    setup.CloseMonth();
    EXPECT_FALSE(setup.CloseMonthEnabled());
    EXPECT_TRUE(setup.CloseQuarterEnabled());
    messages.Answer(MsgResult::OK);
    setup.CloseQuarter();
    EXPECT_FALSE(setup.CloseQuarterEnabled());
}

}  // namespace
}  // namespace ww
