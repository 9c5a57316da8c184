#include <QPushButton>

#include "calc/ui/new_employee_dialog.h"
#include "calc/ui/w4_dialog.h"
#include "controls/check_box_edit.h"
#include "employee_widget_test.h"

namespace ww::test {
namespace {

class NewEmployeeDialogTest : public EmployeeWidgetTest {
protected:
    static void Ok(QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("BtnOk"), Qt::LeftButton);
    }
};

TEST_F(NewEmployeeDialogTest, OkChecksTheEntriesAndAppendsTheEmployeeWithItsW4) {
    TFrmNewEmployee dialog(dm);
    ShowActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Create New Employee");
    EXPECT_EQ(dialog.findChild<QComboBox*>("CityName")->currentText(), "NONE");
    EXPECT_FALSE(dialog.findChild<QWidget*>("BankRouting")->isEnabled());
    EXPECT_EQ(dialog.findChild<QWidget*>("DatePromoted"), nullptr);

    FillEmployee(&dialog, "212456780");
    const std::pair<const char*, const char*> zips[] = {
        {"12345-67", "Employee's Zip+4 is invalid"},
        {"", "Employee's Zip Code is missing"},
        {"1234", "Employee's Zip Code is invalid"},
    };
    for (const auto& [zip, message] : zips) {
        Type(&dialog, "ZipCode", zip);
        Ok(dialog);
        EXPECT_EQ(messages.LastText(), message) << zip;
        EXPECT_EQ(FocusName(), "ZipCode");
    }
    Type(&dialog, "ZipCode", "08601");

    WhenModal<TFrmW4>([](TFrmW4* w4) {
        w4->findChild<TCheckBoxEdit*>("FW4Process")->SetChecked(true);
        w4->findChild<TCheckBoxEdit*>("Married")->SetChecked(true);
        Type(w4, "FW4Box3a", "2000");
        Type(w4, "FW4Box3b", "500");
        QTest::mouseClick(w4->findChild<QPushButton*>("BtnProcess"), Qt::LeftButton);
    });
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnW4"), Qt::LeftButton);
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("Married")->isChecked());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("Single")->isChecked());
    Type(&dialog, "LastName", "Smythe");  // typed after the W-4: the dialog's field wins

    Ok(dialog);
    EXPECT_FALSE(dialog.isVisible()) << messages.LastText();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dm.RSEmployee.RecordCount(), 2);
    dm.RSEmployee.LastRec();
    const EmployeeRec& e = dm.Employee;
    EXPECT_EQ(e.LastName.Str(), "Smythe");
    EXPECT_TRUE(e.Married);
    EXPECT_TRUE(e.FW4Process);
    EXPECT_EQ(e.FW4Box3, 2500);
    EXPECT_EQ(e.CityIndex, 1);
    EXPECT_DOUBLE_EQ(e.UserMaxAmt(1), 999999.99);
}

TEST_F(NewEmployeeDialogTest, FrequencyMustMatchThePayrollBeingProcessed) {
    dm.Company.PayPeriodFilter = 1;
    TFrmNewEmployee dialog(dm);
    ShowActive(dialog);
    FillEmployee(&dialog, "212456780");
    Choose(&dialog, "PayFrequency", "Biweekly");
    Ok(dialog);
    EXPECT_EQ(messages.LastText(),
              "This employee's payroll frequency is not consistent with~the current payroll "
              "frequency that is being processed.");
    EXPECT_EQ(FocusName(), "PayFrequency");
    EXPECT_EQ(dm.RSEmployee.RecordCount(), 1);
}

TEST_F(NewEmployeeDialogTest, CancelAsksBeforeDiscarding) {
    TFrmNewEmployee dialog(dm);
    ShowActive(dialog);
    Type(&dialog, "LastName", "Smithers");
    messages.Answer(MsgResult::Cancel);
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
    EXPECT_EQ(messages.LastText(),
              "This will discard all entries and a new employee~will not be created, are you "
              "sure?");
    EXPECT_EQ(messages.Shown().back().defaultButton, MsgResult::Cancel);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(dialog.findChild<QWidget*>("LastName"), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());

    messages.Answer(MsgResult::OK);
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dm.RSEmployee.RecordCount(), 1);
}

}  // namespace
}  // namespace ww::test
