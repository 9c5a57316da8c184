#include <gtest/gtest.h>

#include <functional>

#include "support/file_bytes.h"
#include "workflow/automatic_processing.h"
#include "workflow/pay_period.h"
#include "workflow/period_close.h"
#include "workflow/posting.h"
#include "workflow_fixture.h"

namespace ww {
namespace {

class BrowseOnlyTest : public test::WorkflowClient {
protected:
    // Every command that changes the payroll refuses on `other` before asking anything.
    void ExpectEveryCommandRefuses(TFrmDataModule& other) {
        messages.Clear();
        bool confirmed = false;
        const std::pair<const char*, std::function<void()>> commands[] = {
            {"pay period", [&] { PayPeriodSetup setup(other); }},
            {"automatic", [&] { AutomaticProcessing(other); }},
            {"cancel", [&] { CancelPayroll(other); }},
            {"posting", [&] { PostPayroll(other, [&] { return confirmed = true; }); }},
            {"close month", [&] { CloseMonth(other); }},
            {"close quarter", [&] { CloseQuarter(other); }},
        };
        for (const auto& [name, run] : commands) {
            try {
                run();
                ADD_FAILURE() << name << " ran";
            } catch (const ERecordSetException& e) {
                EXPECT_STREQ(e.what(), "Function is not executable in browse mode.") << name;
            }
        }
        EXPECT_TRUE(messages.Texts().empty());
        EXPECT_FALSE(confirmed);
    }
};

TEST_F(BrowseOnlyTest, EveryCommandRefusesBeforeAsking) {
    TFrmDataModule second(dm.Folders);
    ASSERT_TRUE(second.OpenClient(dm.ClientFileName));
    ASSERT_TRUE(second.RSEmployee.BrowseOnly());
    ExpectEveryCommandRefuses(second);
}

// The company file alone can be opened only for reading (here another opener holds it; a file
// without write permission does the same): the whole client is browse-only, as the opening
// says, so no command changes the employees without the company.
TEST_F(BrowseOnlyTest, ACompanyFileOpenedForReadingMakesTheWholeClientBrowseOnly) {
    const std::string client = dm.ClientFileName;
    const std::string company = dm.CompanyFileName;
    AddEmployee(test::HourlyEmployee("Ann", 1, 12.5));
    dm.CloseClient();
    TRecordSet holder;
    holder.FileName = company;
    holder.FileShareMode = smShareDenyWrite;
    holder.OpenRecSet();
    ASSERT_TRUE(holder.Active() && !holder.BrowseOnly());
    const std::string employeesBefore = test::ReadFileBytes(client);

    TFrmDataModule second(dm.Folders);
    messages.Clear();
    ASSERT_TRUE(second.OpenClient(client));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{company +
                                       " is already in use!~~The file has been opened in browse "
                                       "only mode. You will not be able to record any changes."});
    ExpectEveryCommandRefuses(second);
    second.CloseClient();
    EXPECT_TRUE(test::ReadFileBytes(client) == employeesBefore);
}

}  // namespace
}  // namespace ww
