#include <gtest/gtest.h>

#include <functional>

#include "workflow/automatic_processing.h"
#include "workflow/pay_period.h"
#include "workflow/period_close.h"
#include "workflow/posting.h"
#include "workflow_fixture.h"

namespace ww {
namespace {

class BrowseOnlyTest : public test::WorkflowClient {};

TEST_F(BrowseOnlyTest, EveryCommandRefusesBeforeAsking) {
    TFrmDataModule second(dm.Folders);
    ASSERT_TRUE(second.OpenClient(dm.ClientFileName));
    ASSERT_TRUE(second.RSEmployee.BrowseOnly());
    messages.Clear();
    bool confirmed = false;
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"pay period", [&] { PayPeriodSetup setup(second); }},
        {"automatic", [&] { AutomaticProcessing(second); }},
        {"cancel", [&] { CancelPayroll(second); }},
        {"posting", [&] { PostPayroll(second, [&] { return confirmed = true; }); }},
        {"close month", [&] { CloseMonth(second); }},
        {"close quarter", [&] { CloseQuarter(second); }},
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

}  // namespace
}  // namespace ww
