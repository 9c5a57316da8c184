#include "workflow/eligibility.h"

#include <gtest/gtest.h>

#include "workflow_fixture.h"

namespace ww {
namespace {

struct EligibilityCase {
    const char* what;
    const char* suspend;
    const char* suspendEnds;
    const char* resigned;
    bool deceased;
    std::uint8_t frequency;
    std::uint8_t filter;
    EligibilityResult expected;
};

// The period runs from 03/01/2020 to 03/14/2020.
const EligibilityCase kCases[] = {
    {"plain weekly employee, all paid", "", "", "", false, 1, 0, kEligible},
    {"suspended over the whole period", "02/20/2020", "03/20/2020", "", false, 1, 0, kSuspended},
    {"suspended exactly the period", "03/01/2020", "03/14/2020", "", false, 1, 0, kSuspended},
    {"suspended 5th to 20th only", "03/05/2020", "03/20/2020", "", false, 1, 0, kEligible},
    {"suspension without an end", "02/20/2020", "  /  /    ", "", false, 1, 0, kEligible},
    {"resigned on the first day", "", "", "03/01/2020", false, 1, 0, kEligible},
    {"resigned the day before", "", "", "02/29/2020", false, 1, 0, kTerminated},
    {"deceased", "", "", "", true, 1, 0, kDeceased},
    {"monthly employee, all paid", "", "", "", false, 4, 0, kEligible},
    {"weekly employee, monthly paid", "", "", "", false, 1, 4, kOtherFrequency},
    {"suspended comes before deceased", "02/01/2020", "04/01/2020", "", true, 1, 4, kSuspended},
    {"resigned comes before deceased", "", "", "01/15/2020", true, 1, 0, kTerminated},
};

TEST(EligibilityTest, ResultsInTheirOrder) {
    CompanyRec c{};
    c.PayDateFrom = "03/01/2020";
    c.PayDateTo = "03/14/2020";
    for (const EligibilityCase& k : kCases) {
        EmployeeRec e{};
        e.DateSuspend = k.suspend;
        e.DateSuspEnds = k.suspendEnds;
        e.DateResigned = k.resigned;
        e.Deceased = k.deceased;
        e.PayFrequency = k.frequency;
        c.PayPeriodFilter = k.filter;
        EXPECT_EQ(EligibilityOf(e, c), k.expected) << k.what;
    }
}

class EligibilityMessageTest : public test::WorkflowClient {};

TEST_F(EligibilityMessageTest, ShownOnlyWhenAskedAndNotEligible) {
    Activate("03/01/2020", "03/14/2020", "03/16/2020", 0, 4);
    dm.Employee = test::HourlyEmployee("  Ann Lee  ", 1, 10);
    EXPECT_EQ(EmployeeEligibility(dm, false), kOtherFrequency);
    EXPECT_TRUE(messages.Texts().empty());

    EXPECT_EQ(EmployeeEligibility(dm, true), kOtherFrequency);
    dm.Employee.Deceased = true;
    EXPECT_EQ(EmployeeEligibility(dm, true), kDeceased);
    dm.Employee.DateResigned = "02/28/2020";
    EXPECT_EQ(EmployeeEligibility(dm, true), kTerminated);
    dm.Employee.DateSuspend = "02/01/2020";
    dm.Employee.DateSuspEnds = "03/31/2020";
    EXPECT_EQ(EmployeeEligibility(dm, true), kSuspended);
    const std::vector<std::string> expected = {
        "Ann Lee cannot be selected.~This employee's payroll frequency is not consistent "
        "with~the current payroll frequency that is being processed.",
        "Ann Lee cannot be selected.~This employee is deceased.",
        "Ann Lee cannot be selected.~This employee has been terminated or resigned on "
        "02/28/2020",
        "Ann Lee cannot be selected.~This employee is suspended from 02/01/2020 to 03/31/2020",
    };
    EXPECT_EQ(messages.Texts(), expected);
    EXPECT_EQ(messages.Shown().back().icon, MsgIcon::Error);
    EXPECT_EQ(messages.Shown().back().caption, kAppTitle);

    dm.Employee = test::HourlyEmployee("Bo", 4, 10);
    dm.Company.PayPeriodFilter = 4;
    EXPECT_EQ(EmployeeEligibility(dm, true), kEligible);
    EXPECT_EQ(messages.Texts().size(), expected.size());
}

}  // namespace
}  // namespace ww
