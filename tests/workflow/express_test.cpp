#include "workflow/express.h"

#include <gtest/gtest.h>

#include "workflow_fixture.h"

namespace ww {
namespace {

class ExpressTest : public test::WorkflowClient {
protected:
    std::vector<std::string> ran;

    ExpressSteps Steps(std::function<void()> payPeriod) {
        ExpressSteps steps;
        steps.payPeriod = [this, payPeriod] {
            ran.push_back("pay period");
            payPeriod();
        };
        steps.manualEntry = [this] { ran.push_back("manual entry"); };
        steps.journalReport = [this] { ran.push_back("journal"); };
        steps.posting = [this] { ran.push_back("posting"); };
        return steps;  // the statements, departmental report and checks are left empty
    }
};

TEST_F(ExpressTest, RunsTheStepsInOrder) {
    AddEmployee(test::HourlyEmployee("Ann", 1, 10));
    Express(dm, Steps([this] { Activate("03/01/2020", "03/07/2020", "03/09/2020"); }));
    EXPECT_EQ(ran, (std::vector<std::string>{"pay period", "manual entry", "journal", "posting"}));
    EXPECT_EQ(Read(1).GrossWages.Cur, 400) << "automatic processing ran";
}

TEST_F(ExpressTest, EndsQuietlyWithoutAnActivePeriod) {
    AddEmployee(test::HourlyEmployee("Ann", 1, 10));
    Express(dm, Steps([] {}));
    EXPECT_EQ(ran, std::vector<std::string>{"pay period"});
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ExpressTest, StopsWhenNothingIsProcessed) {
    AddEmployee(test::HourlyEmployee("Ann", 1, 10));
    messages.Answer(MsgResult::Cancel);  // the automatic processing is declined
    Express(dm, Steps([this] { Activate("03/01/2020", "03/07/2020", "03/09/2020"); }));
    EXPECT_EQ(ran, (std::vector<std::string>{"pay period", "manual entry"}));
    EXPECT_EQ(messages.LastText(),
              "No employees have been processed.~Express Processing terminated.");
}

}  // namespace
}  // namespace ww
