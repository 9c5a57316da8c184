#include <QAction>
#include <QPushButton>

#include "controls/date_edit.h"
#include "shell/settings_store.h"
#include "shell/ui/main_window.h"
#include "workflow/automatic_processing.h"
#include "workflow/ui/pay_period_dialog.h"
#include "workflow/ui/post_payroll_dialog.h"
#include "workflow_widget_test.h"

namespace ww {
namespace {

// The payroll commands as the main window runs them on a client with one weekly employee.
class MainWindowPayrollTest : public test::WorkflowWidgetTest {
protected:
    MemorySettingsStore settings;

    void SetUp() override {
        WorkflowWidgetTest::SetUp();
        dm.Employee.FullName = "Ann";
        dm.Employee.PayFrequency = 1;
        dm.Employee.RegularRate = 10;
        dm.Employee.StdRegTime = 40;
        dm.RSEmployee.PostRec();
        dm.Company.PayDateFrom = "01/25/2020";
        dm.Company.PayDateTo = "01/31/2020";
        settings.WriteBool("Splash", "Display", false);
    }
};

TEST_F(MainWindowPayrollTest, PayPeriodThenAutomaticThenPosting) {
    dm.CloseClient();
    TFrmMain window(settings, folders);
    window.Start(QString::fromStdString((folders.data / "X.P20").string()));
    ASSERT_TRUE(window.Data().ClientOpen);
    EXPECT_TRUE(window.Command("BtnPayPeriod")->isEnabled());
    EXPECT_FALSE(window.Command("BtnAutomatic")->isEnabled());

    test::WhenModal<PayPeriodDialog>([](PayPeriodDialog* dialog) {
        dialog->findChild<TDateEdit*>("PayDate")->SetDateText("01/31/2020");
        dialog->findChild<QPushButton*>("BtnProcess")->click();
    });
    window.Command("BtnPayPeriod")->trigger();
    EXPECT_TRUE(window.Command("BtnAutomatic")->isEnabled());
    EXPECT_FALSE(window.Command("MnuPosting")->isEnabled());

    window.Command("BtnAutomatic")->trigger();
    EXPECT_EQ(window.Data().Employee.GrossWages.Cur, 400);
    EXPECT_TRUE(window.Command("BtnPost")->isEnabled());
    EXPECT_TRUE(window.Command("MnuCancel")->isEnabled());
    EXPECT_FALSE(window.Command("BtnPayPeriod")->isEnabled());

    messages.Clear();
    test::WhenModal<PostPayrollDialog>(
        [](PostPayrollDialog* dialog) { dialog->PostButton()->click(); });
    window.Command("BtnPost")->trigger();
    EXPECT_EQ(window.Data().Employee.GrossWages.Ytd, 400);
    EXPECT_EQ(window.Data().Company.PayDateFrom.Str(), "02/01/2020");
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.LastText().find("\"Close Month\" command."), std::string::npos)
        << messages.LastText();
    EXPECT_FALSE(window.Command("BtnPost")->isEnabled());
    EXPECT_TRUE(window.Command("BtnPayPeriod")->isEnabled());
    EXPECT_TRUE(window.Command("MnuCloseMonth")->isEnabled());

    messages.Answer(MsgResult::OK);
    window.Command("MnuCloseMonth")->trigger();
    EXPECT_FALSE(window.Command("MnuCloseMonth")->isEnabled());
    EXPECT_TRUE(window.Command("MnuCloseQuarter")->isEnabled());
    window.close();
}

}  // namespace
}  // namespace ww
