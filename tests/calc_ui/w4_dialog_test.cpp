#include <QPushButton>

#include "calc/ui/w4_dialog.h"
#include "controls/check_box_edit.h"
#include "employee_widget_test.h"

namespace ww::test {
namespace {

class W4DialogTest : public EmployeeWidgetTest {
protected:
    // Step 1 complete, single.
    static EmployeeRec Employee() {
        EmployeeRec e{};
        NewEmployeeDefaults(e);
        e.FirstName = "Wayne";
        e.LastName = "Smithers";
        e.SocSecNum = "212-45-6780";
        e.Address = "4 Elm Road";
        e.City = "Trenton";
        e.State = "NJ";
        e.ZipCode = "08601";
        e.Single = true;
        return e;
    }

    static void Process(QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("BtnProcess"), Qt::LeftButton);
    }
};

TEST_F(W4DialogTest, Step3MultiplesAreCheckedOnlyForA2020Form) {
    TFrmW4 dialog(Employee());
    ShowActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Form W-4 Employee's Withholding Certificate");
    Type(&dialog, "FW4Box3a", "3000");
    Type(&dialog, "FW4Box3b", "750");
    dialog.findChild<TCheckBoxEdit*>("FW4Process")->SetChecked(true);
    Process(dialog);
    EXPECT_EQ(messages.LastText(), "This Field must be a multiple of 2000");
    EXPECT_EQ(FocusName(), "FW4Box3a");
    EXPECT_TRUE(dialog.isVisible());
    Type(&dialog, "FW4Box3a", "4000");
    Process(dialog);
    EXPECT_EQ(messages.LastText(), "This Field must be a multiple of 500");
    EXPECT_EQ(FocusName(), "FW4Box3b");

    // Without the 2020 form the same entries pass.
    dialog.findChild<TCheckBoxEdit*>("FW4Process")->SetChecked(false);
    Process(dialog);
    EXPECT_FALSE(dialog.isVisible()) << messages.LastText();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Result().FW4Box3, 4750);
    EXPECT_EQ(dialog.Result().FW4Box3b, 750);
}

TEST_F(W4DialogTest, HeadOfHouseholdIsOfferedOnlyOnThe2020Form) {
    EmployeeRec e = Employee();
    e.Single = false;
    e.HeadOfHousehold = true;
    e.FW4Process = true;
    TFrmW4 dialog(e);
    ShowActive(dialog);
    auto* headOfHousehold = dialog.findChild<TCheckBoxEdit*>("HeadOfHousehold");
    EXPECT_TRUE(headOfHousehold->isEnabled());

    // Back to an older form: head of household becomes single and is no longer offered.
    dialog.findChild<TCheckBoxEdit*>("FW4Process")->SetChecked(false);
    EXPECT_FALSE(headOfHousehold->isEnabled());
    EXPECT_FALSE(headOfHousehold->Checked());
    EXPECT_TRUE(dialog.findChild<TCheckBoxEdit*>("Single")->Checked());
    Process(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << messages.LastText();
    EXPECT_TRUE(dialog.Result().Single);
    EXPECT_FALSE(dialog.Result().HeadOfHousehold);

    e.FW4Process = false;
    TFrmW4 older(e);
    EXPECT_FALSE(older.findChild<TCheckBoxEdit*>("HeadOfHousehold")->isEnabled());
}

TEST_F(W4DialogTest, Step1IsCheckedInItsOwnOrder) {
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"FirstName", "", "Employee's first name is missing"},
        {"LastName", " ", "Employee's last name is missing"},
        {"SocSecNum", "123456789", "Employee's social security number is invalid"},
        {"Address", "", "Employee's street address is missing"},
        {"City", "", "Employee's City name is missing"},
        {"ZipCode", "0860", "Employee's Zip Code is invalid"},
    };
    for (const Case& c : cases) {
        TFrmW4 dialog(Employee());
        ShowActive(dialog);
        Type(&dialog, c.field, c.text);
        Process(dialog);
        EXPECT_EQ(messages.LastText(), c.message) << c.field;
        EXPECT_EQ(FocusName(), c.field);
        dialog.done(QDialog::Rejected);
    }
    EmployeeRec none = Employee();
    none.Single = false;
    TFrmW4 dialog(none);
    ShowActive(dialog);
    Process(dialog);
    EXPECT_EQ(messages.LastText(), "You must check one of the boxes in Step 1(c)");
}

TEST_F(W4DialogTest, FocusIsCyanAndLeavingAFieldTotalsStep3) {
    TFrmW4 dialog(Employee());
    ShowActive(dialog);
    auto* box3a = dialog.findChild<QLineEdit*>("FW4Box3a");
    const QColor before = box3a->palette().color(QPalette::Base);
    Type(&dialog, "FW4Box3a", "6000");
    EXPECT_EQ(box3a->palette().color(QPalette::Base), QColor(0, 255, 255));
    Type(&dialog, "FW4Box3b", "1000");
    EXPECT_EQ(box3a->palette().color(QPalette::Base), before);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("FW4Box3")->text(), "6000");
    dialog.findChild<QWidget*>("FW4Box4a")->setFocus();
    EXPECT_EQ(dialog.findChild<QLineEdit*>("FW4Box3")->text(), "7000");

    // The marital status boxes exclude each other.
    auto* married = dialog.findChild<TCheckBoxEdit*>("Married");
    QTest::mouseClick(married, Qt::LeftButton);
    EXPECT_TRUE(married->Checked());
    EXPECT_FALSE(dialog.findChild<TCheckBoxEdit*>("Single")->Checked());
}

TEST_F(W4DialogTest, CancelAsksAndKeepsNothing) {
    TFrmW4 dialog(Employee());
    ShowActive(dialog);
    Type(&dialog, "FW4Box3a", "2000");
    messages.Answer(MsgResult::Cancel);
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
    EXPECT_EQ(messages.LastText(), "This will discard all entries, are you sure?");
    EXPECT_EQ(messages.Shown().back().icon, MsgIcon::Warning);
    EXPECT_TRUE(dialog.isVisible());
    messages.Answer(MsgResult::OK);
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.Result().FW4Box3a, 0);
}

}  // namespace
}  // namespace ww::test
