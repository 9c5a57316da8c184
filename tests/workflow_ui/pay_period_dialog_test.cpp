#include "workflow/ui/pay_period_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/dates.h"
#include "controls/date_edit.h"
#include "workflow_widget_test.h"

namespace ww {
namespace {

class PayPeriodDialogTest : public test::WorkflowWidgetTest {
protected:
    void SetUp() override {
        WorkflowWidgetTest::SetUp();
        dm.Company.PayDateFrom = "03/01/2020";
        dm.Company.PayDateTo = "03/07/2020";
        dm.Company.PayPeriodFilter = 1;
    }

    static void SetDate(PayPeriodDialog& dialog, const char* name, const char* date) {
        dialog.findChild<TDateEdit*>(name)->SetDateText(date);
    }
};

TEST_F(PayPeriodDialogTest, FilledFromTheCompanyWithTheCloseButtonsOff) {
    PayPeriodDialog dialog(dm, QString());
    EXPECT_EQ(dialog.windowTitle(), "Payroll Processing Setup");
    EXPECT_EQ(dialog.findChild<TDateEdit*>("PayDateFrom")->DateText(), "03/01/2020");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("StartChkNum")->text(), "0");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("Frequency1")->isChecked());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("BtnCloseMonth")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("BtnCloseQuarter")->isEnabled());
    EXPECT_EQ(dialog.findChild<QPushButton*>("BtnHelp")->toolTip(), "Form Help");
}

TEST_F(PayPeriodDialogTest, PlusAndMinusStepTheCheckNumber) {
    PayPeriodDialog dialog(dm, QString());
    ShowActive(dialog);
    auto* check = dialog.findChild<QLineEdit*>("StartChkNum");
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Minus);
    EXPECT_EQ(check->text(), "0");
    QTest::keyClick(check, Qt::Key_Plus);
    QTest::keyClick(check, Qt::Key_Plus);
    EXPECT_EQ(check->text(), "2");
    QTest::keyClick(check, Qt::Key_Minus);
    EXPECT_EQ(check->text(), "1");
    QTest::keyClicks(check, "x5");
    EXPECT_EQ(check->text(), "15");
    dialog.close();
}

TEST_F(PayPeriodDialogTest, CtrlEnterProcessesAndAFailureKeepsTheDialogOpen) {
    PayPeriodDialog dialog(dm, QString());
    ShowActive(dialog);
    SetDate(dialog, "PayDate", "01/04/2021");
    QTest::keyClick(dialog.findChild<TDateEdit*>("PayDateFrom"), Qt::Key_Return,
                    Qt::ControlModifier);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"The pay date must be within calendar year 2020"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<TDateEdit*>("PayDate"));

    SetDate(dialog, "PayDate", "03/09/2020");
    dialog.findChild<QLineEdit*>("StartChkNum")->setText("1001");
    dialog.findChild<QRadioButton*>("Frequency3")->setChecked(true);
    QTest::keyClick(dialog.findChild<QLineEdit*>("StartChkNum"), Qt::Key_Enter,
                    Qt::ControlModifier);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dm.Company = CompanyRec{};
    dm.RSCompany.FirstRec();
    EXPECT_EQ(dm.Company.PayDate.Str(), "03/09/2020");
    EXPECT_EQ(dm.Company.StartChkNum, 1001);
    EXPECT_EQ(dm.Company.PayPeriodFilter, 3);
}

TEST_F(PayPeriodDialogTest, EscapeCancelsTheActivePeriodAndKeepsTheDates) {
    dm.Company.PayDate = "03/09/2020";
    PayPeriodDialog dialog(dm, QString());
    ShowActive(dialog);
    SetDate(dialog, "PayDateFrom", "03/08/2020");
    SetDate(dialog, "PayDateTo", "03/14/2020");
    QTest::keyClick(dialog.findChild<TDateEdit*>("PayDateTo"), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    dm.Company = CompanyRec{};
    dm.RSCompany.FirstRec();
    EXPECT_EQ(dm.Company.PayDateFrom.Str(), "03/08/2020");
    EXPECT_EQ(dm.Company.PayDateTo.Str(), "03/14/2020");
    EXPECT_EQ(dm.Company.PayDate.Bytes(), kEmptyDateMask);
}

TEST_F(PayPeriodDialogTest, EnterMovesToTheNextField) {
    PayPeriodDialog dialog(dm, QString());
    ShowActive(dialog);
    auto* from = dialog.findChild<TDateEdit*>("PayDateFrom");
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<TDateEdit*>("PayDateTo"));
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
}

}  // namespace
}  // namespace ww
