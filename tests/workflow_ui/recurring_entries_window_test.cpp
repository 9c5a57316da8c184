#include "workflow/ui/recurring_entries_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "controls/date_edit.h"
#include "controls/dollar_edit.h"
#include "controls/filter_edit.h"
#include "controls/rs_navigator.h"
#include "workflow/ui/manual_entry_window.h"
#include "workflow/ui/user_field_action_dialog.h"
#include "workflow/workflow_fixture.h"
#include "workflow_widget_test.h"

namespace ww {
namespace {

// Ann and Bo, weekly at 10.00 an hour in a weekly period; user deduction 2 is "Union dues" and
// Ann has an action for it. Federal income tax a flat 10 %, no state table.
class RecurringEntriesWindowTest : public test::WorkflowWidgetTest {
protected:
    void SetUp() override {
        WorkflowWidgetTest::SetUp();
        FederalRec& f = dm.Federal;
        f = FederalRec{};
        f.SWagesNotOver(1) = 1e9;
        f.STaxRate(1) = 10;

        EmployeeRec ann = test::HourlyEmployee("Ann", 1, 10);
        ann.StateIndex = 0;
        ann.UserAction(7) = 3;
        ann.UserAmount(7) = 0.25;
        dm.RSEmployee.SetCurrentRecord(1);
        dm.Employee = ann;
        dm.RSEmployee.PostRec();
        EmployeeRec bo = test::HourlyEmployee("Bo", 1, 10);
        bo.StateIndex = 0;
        dm.RSEmployee.NewRec();
        dm.Employee = bo;
        dm.RSEmployee.PostRec();
        dm.RSEmployee.SetCurrentRecord(1);
        dm.RSEmployee.GetRec();

        CompanyRec& c = dm.Company;
        c.UserItemName(7) = "Union dues";
        c.PayDateFrom = "03/01/2020";
        c.PayDateTo = "03/07/2020";
        c.PayDate = "03/09/2020";
        dm.RSCompany.PostRec();
    }

    template <typename T = TDollarEdit>
    static T* Field(QWidget& window, const char* name) {
        auto* field = window.findChild<T*>(name);
        EXPECT_TRUE(field) << name;
        return field;
    }

    static void Type(QWidget& window, const char* name, const char* text) {
        QLineEdit* edit = Field<QLineEdit>(window, name);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    static bool Yellow(QLineEdit* edit) {
        return edit->palette().color(QPalette::Base) == QColor(Qt::yellow);
    }

    static void Click(QWidget& window, const char* button) {
        QTest::mouseClick(Field<QPushButton>(window, button), Qt::LeftButton);
    }
};

TEST_F(RecurringEntriesWindowTest, NamesDecideWhichAmountsAndSetupsMayBeEntered) {
    RecurringEntriesWindow window(dm, true, QString());
    ShowActive(window);
    EXPECT_EQ(window.windowTitle(), "Recurring Payroll Entries - Ann");
    auto* setup = Field<QPushButton>(window, "BtnSetup");
    EXPECT_EQ(window.focusWidget(), Field(window, "RDepCareBen"));
    EXPECT_FALSE(setup->isEnabled());

    TDollarEdit* dues = Field(window, "RUserDeduct2");
    EXPECT_TRUE(Field(window, "RUserDeduct1")->isReadOnly());
    EXPECT_FALSE(dues->isReadOnly());
    EXPECT_TRUE(Yellow(dues)) << "computed from its action";
    EXPECT_FALSE(Yellow(Field(window, "RUserDeduct3")));

    dues->setFocus();
    EXPECT_TRUE(setup->isEnabled());
    Field(window, "RUserDeduct1")->setFocus();
    EXPECT_FALSE(setup->isEnabled()) << "no name, no setup";

    // Clearing the name makes the amount read-only as soon as the box is left.
    auto* name = Field<TFilterEdit>(window, "UserDeduct2");
    name->setFocus();
    name->clear();
    EXPECT_FALSE(dues->isReadOnly());
    dues->setFocus();
    EXPECT_TRUE(dues->isReadOnly());
    EXPECT_TRUE(Yellow(dues));
    EXPECT_FALSE(setup->isEnabled());

    // The group-term life fields follow the box.
    auto* autoCalc = Field<QCheckBox>(window, "GTLIAutoCalc");
    for (const char* field : {"DateOfBirth", "GTLIFaceAmt", "GTLIEmpPmt"})
        EXPECT_FALSE(Field<QWidget>(window, field)->isEnabled()) << field;
    autoCalc->click();
    for (const char* field : {"DateOfBirth", "GTLIFaceAmt", "GTLIEmpPmt"})
        EXPECT_TRUE(Field<QWidget>(window, field)->isEnabled()) << field;
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(RecurringEntriesWindowTest, AmountsArePositiveAndPercentagesAtMost100) {
    RecurringEntriesWindow window(dm, true, QString());
    ShowActive(window);
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
        std::vector<std::string> messages;
    } const cases[] = {
        {"Plan401kPct", "99.99", "99.99", {}},
        {"Plan401kPct", "100", "10", {}},
        {"Plan408k6Pct", "100", "100", {}},
        {"Plan408k6Pct", "100.01", "", {"This field does not accept amounts greater than 100"}},
        {"IRASimplePct", "100.01", "", {"This field does not accept amounts greater than 100"}},
        {"RDepCareBen", "-5", "5", {}},
        {"RUserDeduct2", "123456789.99", "123456789.99", {}},
    };
    for (const Case& c : cases) {
        messages.Clear();
        Type(window, c.field, c.typed);
        EXPECT_EQ(Field(window, c.field)->text().toStdString(), c.shown)
            << c.field << " " << c.typed;
        EXPECT_EQ(messages.Texts(), c.messages) << c.field << " " << c.typed;
    }
}

TEST_F(RecurringEntriesWindowTest, InvalidGroupTermLifeKeepsTheEmployeeUntilCorrected) {
    RecurringEntriesWindow window(dm, true, QString());
    ShowActive(window);
    Type(window, "RHealthIns", "45");
    Field<QCheckBox>(window, "GTLIAutoCalc")->click();
    Field<TDateEdit>(window, "DateOfBirth")->SetDateText("02/30/1970");
    Field(window, "GTLIFaceAmt")->SetValue(90000);
    auto* navigator = Field<TRSNavigator>(window, "Navigator");
    QTest::mouseClick(navigator->Button(nbNext), Qt::LeftButton);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Date of Birth is invalid"});
    EXPECT_EQ(window.windowTitle(), "Recurring Payroll Entries - Ann");
    EXPECT_EQ(window.focusWidget(), Field<QWidget>(window, "DateOfBirth"));

    messages.Clear();
    window.close();
    EXPECT_TRUE(window.isVisible()) << "closing is refused too";
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Date of Birth is invalid"});

    Field<TDateEdit>(window, "DateOfBirth")->SetDateText("02/28/1970");
    QTest::mouseClick(navigator->Button(nbNext), Qt::LeftButton);
    EXPECT_EQ(window.windowTitle(), "Recurring Payroll Entries - Bo");
    EXPECT_EQ(Field(window, "RHealthIns")->Value(), 0);
    EXPECT_FALSE(Field<QCheckBox>(window, "GTLIAutoCalc")->isChecked());
    window.close();
    EXPECT_FALSE(window.isVisible());

    dm.RSEmployee.SetCurrentRecord(1);
    dm.RSEmployee.GetRec();
    EXPECT_EQ(dm.Employee.RHealthIns, 45);
    EXPECT_EQ(dm.Employee.DateOfBirth.Str(), "02/28/1970");
    EXPECT_EQ(dm.Employee.GTLIFaceAmt, 90000);
}

TEST_F(RecurringEntriesWindowTest, SetupDialogEditsTheItemOfTheFieldEntered) {
    RecurringEntriesWindow window(dm, true, QString());
    ShowActive(window);
    Type(window, "RUserDeduct2", "7");
    test::WhenModal<UserFieldActionDialog>([this](UserFieldActionDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "User Defined Field Action Setup");
        EXPECT_EQ(Field<QLineEdit>(*dialog, "UserFieldName")->text(), "Union dues");
        EXPECT_TRUE(Field<QRadioButton>(*dialog, "Action3")->isChecked());
        for (const char* box : {"UserTaxExempt", "UserTaxDeferred", "UserCafePlan"})
            EXPECT_TRUE(Field<QCheckBox>(*dialog, box)->isEnabled()) << box;
        EXPECT_EQ(Field(*dialog, "UserMaxAmt")->text(), "999,999.99");

        Field<QCheckBox>(*dialog, "UserCafePlan")->click();
        Field<QCheckBox>(*dialog, "UserTaxExempt")->click();
        EXPECT_FALSE(Field<QCheckBox>(*dialog, "UserCafePlan")->isChecked());

        Field<QRadioButton>(*dialog, "Action2")->click();
        EXPECT_EQ(Field(*dialog, "UserMaxAmt")->Value(), 0) << "a new action clears it";
        Type(*dialog, "UserAmount", "2");
        Click(*dialog, "BtnOk");
        EXPECT_EQ(messages.Texts(),
                  std::vector<std::string>{"Maximum amount to be paid/deducted must be entered"});
        EXPECT_EQ(dialog->focusWidget(), Field(*dialog, "UserMaxAmt"));
        EXPECT_TRUE(dialog->isVisible());
        Type(*dialog, "UserMaxAmt", "300");
        Click(*dialog, "BtnOk");
    });
    Click(window, "BtnSetup");
    EXPECT_EQ(Field(window, "RUserDeduct2")->Value(), 7) << "the typed amount was stored";
    EXPECT_TRUE(Yellow(Field(window, "RUserDeduct2")));

    window.close();
    dm.RSEmployee.SetCurrentRecord(1);
    dm.RSEmployee.GetRec();
    const EmployeeRec& e = dm.Employee;
    EXPECT_EQ(e.RUserDeduct2, 7);
    EXPECT_EQ(e.UserAction(7), 2);
    EXPECT_EQ(e.UserAmount(7), 2);
    EXPECT_EQ(e.UserMaxAmt(7), 300);
    EXPECT_TRUE(e.UserTaxExempt(7));
    EXPECT_FALSE(e.UserCafePlan(7));
}

TEST_F(RecurringEntriesWindowTest, SetupDialogCancelRemovesTheActionAndEscDoesNothing) {
    UserFieldActionDialog dialog(dm, 7, QString());
    ShowActive(dialog);
    EXPECT_FALSE(Field<QCheckBox>(dialog, "UserTaxExempt")->isChecked());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());

    messages.Answer(MsgResult::Cancel);
    Click(dialog, "BtnCancel");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Field<QRadioButton>(dialog, "Action3")->isChecked());

    messages.Answer(MsgResult::OK);
    Click(dialog, "BtnCancel");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>(
                  2, "Close this window and cancel User Defined Field Action Setup?"));
    EXPECT_EQ(dm.Employee.UserAction(7), 0);
    EXPECT_EQ(dm.Employee.UserAmount(7), 0);
    EXPECT_EQ(dm.Employee.UserMaxAmt(7), 999999.99);
}

TEST_F(RecurringEntriesWindowTest, ManualEntryComputesAgainWithoutTheRecurringAmounts) {
    ManualEntryWindow manual(dm, QString());
    ShowActive(manual);
    Type(manual, "RegularTime", "40");
    Click(manual, "BtnProcess");
    EXPECT_EQ(Field(manual, "UserDeduct2")->text(), "10.00") << "0.25 an hour for 40 hours";
    EXPECT_EQ(Field(manual, "Plan401k")->text(), "0.00");

    test::WhenModal<RecurringEntriesWindow>([](RecurringEntriesWindow* window) {
        EXPECT_EQ(window->windowTitle(), "Recurring Payroll Entries - Ann");
        auto* navigator = Field<TRSNavigator>(*window, "Navigator");
        for (int b = nbFirst; b <= nbList; ++b)
            EXPECT_FALSE(navigator->Button(static_cast<TNavigationButtons>(b))->isEnabled()) << b;
        Type(*window, "Plan401kPct", "5");
        Type(*window, "RHealthIns", "15");
        Click(*window, "BtnClose");
    });
    Click(manual, "BtnRecurring");
    EXPECT_EQ(Field(manual, "Plan401k")->text(), "20.00") << "5 % of 400.00 takes effect";
    EXPECT_EQ(Field(manual, "HealthIns")->text(), "0.00") << "the recurring amount does not";
    EXPECT_TRUE(messages.Texts().empty());
    manual.close();
    EXPECT_TRUE(messages.Texts().empty()) << "processed: no question on closing";
}

}  // namespace
}  // namespace ww
