#include <gtest/gtest.h>

#include "common/dates.h"
#include "workflow/automatic_processing.h"
#include "workflow/express.h"
#include "workflow/manual_entry.h"
#include "workflow/negative_net_pay.h"
#include "workflow/posting.h"
#include "workflow_fixture.h"

namespace ww {
namespace {

const std::string kBelowZeroText =
    "The net pay of the following employees is below zero:~~Ann~Cy~~Correct their payroll in "
    "Manual Entry: no check can be printed for them.";

// Three weekly employees at 10.00 an hour for 40 hours (gross 400.00); Ann and Cy have a
// health insurance premium of 1,000.00 a period, which leaves their net pay below zero.
class NetPayBelowZeroTest : public test::WorkflowClient {
protected:
    int ann = 0, bo = 0, cy = 0;

    void SetUp() override {
        WorkflowClient::SetUp();
        EmployeeRec a = test::HourlyEmployee("Ann", 1, 10);
        a.RHealthIns = 1000;
        ann = AddEmployee(a);
        bo = AddEmployee(test::HourlyEmployee("Bo", 1, 10));
        EmployeeRec c = test::HourlyEmployee("Cy", 1, 10);
        c.RHealthIns = 1000;
        cy = AddEmployee(c);
        Activate("03/01/2020", "03/07/2020", "03/09/2020", 1001, 1);
    }
};

TEST_F(NetPayBelowZeroTest, AutomaticAndExpressProcessingNameTheEmployees) {
    ASSERT_TRUE(AutomaticProcessing(dm));
    ASSERT_LT(Read(ann).NetPay.Cur, 0);
    ASSERT_GT(Read(bo).NetPay.Cur, 0);
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(messages.Texts()[1], kBelowZeroText);
    EXPECT_EQ(messages.Shown()[1].icon, MsgIcon::Warning);
    EXPECT_EQ(EmployeesWithNetPayBelowZero(dm), (std::vector<std::string>{"Ann", "Cy"}));

    messages.Clear();
    Express(dm, {});
    EXPECT_EQ(messages.LastText(), kBelowZeroText);

    // Without the premiums nobody is named.
    for (int record : {ann, cy}) {
        EmployeeRec e = Read(record);
        e.RHealthIns = 0;
        Write(record, e);
    }
    messages.Clear();
    ASSERT_TRUE(AutomaticProcessing(dm));
    EXPECT_EQ(messages.Texts().size(), 1u) << "only the confirmation";
}

TEST_F(NetPayBelowZeroTest, ManualEntryNamesTheEmployeeAtProcessAndEveryOneAtClose) {
    ASSERT_TRUE(AutomaticProcessing(dm));
    Read(ann);
    messages.Clear();
    ManualEntry entry(dm);
    entry.Process();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"The net pay of the following employees is below "
                                       "zero:~~Ann~~Correct their payroll in Manual Entry: no "
                                       "check can be printed for them."});
    messages.Clear();
    entry.Enter("HealthIns", 20);  // an override that leaves Ann a positive net pay
    entry.Calculate();
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_GT(dm.Employee.NetPay.Cur, 0);
    entry.Close();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"The net pay of the following employees is below "
                                       "zero:~~Cy~~Correct their payroll in Manual Entry: no "
                                       "check can be printed for them."});
}

TEST_F(NetPayBelowZeroTest, PostingAsksFirst) {
    ASSERT_TRUE(AutomaticProcessing(dm));
    messages.Clear();
    bool confirmed = false;
    auto confirm = [&] { return confirmed = true; };
    EXPECT_FALSE(PostPayroll(dm, confirm));  // No is the default answer
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], kBelowZeroText + "~~Post this payroll anyway?");
    EXPECT_EQ(messages.Shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.Shown()[0].defaultButton, MsgResult::No);
    EXPECT_FALSE(confirmed);
    EXPECT_TRUE(IsValidDate(dm.Company.PayDate.Bytes()));
    EXPECT_LT(Read(ann).NetPay.Cur, 0) << "nothing posted";

    messages.Answer(MsgResult::Yes);
    ASSERT_TRUE(PostPayroll(dm, confirm));
    EXPECT_TRUE(confirmed);
    EXPECT_LT(Read(ann).NetPay.Ytd, 0);
    EXPECT_EQ(Read(ann).NetPay.Cur, 0);
}

}  // namespace
}  // namespace ww
