#include "workflow/ui/manual_entry_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "calc/ui/employee_form.h"
#include "calc/ui/new_employee_dialog.h"
#include "calc_ui/employee_widget_test.h"
#include "controls/dollar_edit.h"
#include "controls/filter_edit.h"
#include "controls/rs_navigator.h"
#include "shell/ui/cyan_dusk_style.h"
#include "workflow/workflow_fixture.h"
#include "workflow_widget_test.h"

namespace ww {
namespace {

// The employee screens' way of filling a new employee, as a user would.
struct NewEmployeeFiller : test::EmployeeWidgetTest {
    using EmployeeWidgetTest::FillEmployee;
};

// Bo (deceased) and Ann (10.00 an hour, weekly) in a weekly period; federal income tax a flat
// 10 %, social security 6.2 %, Medicare 1.45 %, no state table.
class ManualEntryWindowTest : public test::WorkflowWidgetTest {
protected:
    void SetUp() override {
        WorkflowWidgetTest::SetUp();
        FederalRec& f = dm.Federal;
        f = FederalRec{};
        f.SWagesNotOver(1) = 1e9;
        f.STaxRate(1) = 10;
        f.FICARate = 6.2;
        f.MaxFICAWages = 137700;
        f.MaxFICATax = 8537.40;
        f.MedicareRate = 1.45;
        f.MedExclWages = 200000;

        EmployeeRec bo = test::HourlyEmployee("Bo", 1, 10);
        bo.Deceased = true;
        bo.StateIndex = 0;
        dm.RSEmployee.SetCurrentRecord(1);
        dm.Employee = bo;
        dm.RSEmployee.PostRec();
        EmployeeRec ann = test::HourlyEmployee("Ann", 1, 10);
        ann.StateIndex = 0;
        dm.RSEmployee.NewRec();
        dm.Employee = ann;
        dm.RSEmployee.PostRec();

        CompanyRec& c = dm.Company;
        c.PayDateFrom = "03/01/2020";
        c.PayDateTo = "03/07/2020";
        c.PayDate = "03/09/2020";
        dm.RSCompany.PostRec();
    }

    static void Type(ManualEntryWindow& window, const char* field, const char* text) {
        auto* edit = window.findChild<TDollarEdit*>(field);
        ASSERT_TRUE(edit && !edit->isReadOnly()) << field;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    static void Click(QWidget& window, const char* button) {
        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    static QString Shown(ManualEntryWindow& window, const char* field) {
        return window.findChild<TDollarEdit*>(field)->text();
    }
};

TEST_F(ManualEntryWindowTest, AnEditIsComputedAndAnIneligibleEmployeeRefused) {
    ManualEntryWindow window(dm, QString());
    ShowActive(window);
    EXPECT_EQ(window.windowTitle(), "Employee Manual Entry - Ann");
    EXPECT_EQ(window.findChild<QLineEdit*>("EdtCheckNumber")->text(), "Check #: 0");
    EXPECT_TRUE(window.findChild<TDollarEdit*>("NetPay")->isReadOnly());
    EXPECT_TRUE(window.findChild<TDollarEdit*>("OverTime")->isReadOnly()) << "no overtime rate";
    EXPECT_FALSE(window.findChild<QToolButton*>("OverTimeClock")->isEnabled());
    EXPECT_TRUE(window.findChild<QPushButton*>("BtnEmployees")->isEnabled());

    Type(window, "RegularTime", "50");
    QTest::mouseClick(window.findChild<QPushButton*>("BtnProcess"), Qt::LeftButton);
    EXPECT_EQ(Shown(window, "GrossWages"), "500.00");
    EXPECT_EQ(Shown(window, "FederalTax"), "50.00");
    EXPECT_EQ(Shown(window, "NetPay"), "411.75");

    Type(window, "FederalTax", "60");
    QTest::mouseClick(window.findChild<QPushButton*>("BtnCalculate"), Qt::LeftButton);
    EXPECT_EQ(Shown(window, "FederalTax"), "60.00");
    EXPECT_EQ(Shown(window, "NetPay"), "401.75");
    EXPECT_TRUE(messages.Texts().empty());

    auto* navigator = window.findChild<TRSNavigator*>("Navigator");
    QTest::mouseClick(navigator->Button(nbFirst), Qt::LeftButton);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Bo cannot be selected.~This employee is deceased."});
    EXPECT_EQ(window.windowTitle(), "Employee Manual Entry - Ann");
    EXPECT_EQ(Shown(window, "NetPay"), "401.75");

    window.close();
    dm.RSEmployee.SetCurrentRecord(2);
    dm.RSEmployee.GetRec();
    EXPECT_EQ(dm.Employee.FederalTax.Cur, 60);
    EXPECT_DOUBLE_EQ(dm.Employee.NetPay.Cur, 401.75);
    dm.RSCompany.GetRec();
    EXPECT_FALSE(dm.Company.PeriodReady);
}

TEST_F(ManualEntryWindowTest, EmployeesOpensTheEmployeeScreenFixedOnTheEmployee) {
    // The employee screen saves only a complete employee.
    dm.RSEmployee.SetCurrentRecord(2);
    dm.RSEmployee.GetRec();
    EmployeeRec& ann = dm.Employee;
    ann.FirstName = "Ann";
    ann.LastName = "Lee";
    ann.Address = "4 Elm Road";
    ann.City = "Trenton";
    ann.State = "NJ";
    ann.ZipCode = "08601";
    ann.EmployeeNum = 7;
    ann.PhoneNumber = "609-555-0199";
    ann.Gender = 'F';
    ann.SocSecNum = "212-45-6780";
    ann.Department = "Shipping";
    ann.Position = "Clerk";
    ann.DateOfBirth = "07/04/1980";
    ann.StateName = "NJ";
    ann.StateIndex = test::kNewJersey;
    dm.RSEmployee.PostRec();
    // New Jersey's 2020 employee wage bases in the state table (a blank table has none).
    dm.RSState.SetCurrentRecord(test::kNewJersey);
    dm.RSState.GetRec();
    dm.State.UnempMaxWage = 35300;
    dm.State.DisbMaxWage = 134900;
    dm.RSState.PostRec();
    ManualEntryWindow window(dm, QString());
    ShowActive(window);
    Type(window, "RegularTime", "40");
    Click(window, "BtnProcess");
    ASSERT_EQ(Shown(window, "Wages"), "400.00");

    test::WhenModal<TFrmEmployee>([this](TFrmEmployee* screen) {
        EXPECT_EQ(screen->windowTitle().toStdString(), "Employee File Maintenance - Ann Lee ");
        for (int b = nbFirst; b <= nbDelete; ++b) {
            const auto button = static_cast<TNavigationButtons>(b);
            EXPECT_FALSE(screen->Navigator()->Button(button)->isEnabled()) << b;
        }
        QTest::keyClick(screen, Qt::Key_P, Qt::AltModifier);  // Prior Employee: stays
        auto* rate = screen->findChild<TDollarEdit*>("RegularRate");
        rate->setFocus();
        rate->selectAll();
        QTest::keyClick(rate, Qt::Key_Backspace);
        QTest::keyClicks(rate, "12");
        Click(*screen, "BtnClose");
        EXPECT_FALSE(screen->isVisible()) << (messages.Texts().empty() ? "" : messages.Texts()[0]);
    });
    Click(window, "BtnEmployees");
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 2);
    EXPECT_EQ(Shown(window, "Wages"), "480.00") << "computed again at the new rate";
    EXPECT_EQ(dm.Employee.RegularRate, 12);
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front();
}

TEST_F(ManualEntryWindowTest, PayClockTypesHoursAndMinutes) {
    ManualEntryWindow window(dm, QString());
    ShowActive(window);
    auto* clock = window.findChild<QToolButton*>("RegularTimeClock");
    EXPECT_EQ(clock->toolTip(), "Enter regular time in hours and minutes");
    test::WhenModal<PayClockDialog>([](PayClockDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Hours and Minutes Payroll Clock");
        auto* hours = dialog->findChild<TFilterEdit*>("EdtHours");
        EXPECT_EQ(dialog->focusWidget(), hours);
        QTest::keyClicks(hours, "7");
        dialog->findChild<TFilterEdit*>("EdtMinutes")->setText("30");
        QTest::mouseClick(dialog->findChild<QPushButton*>("BtnOk"), Qt::LeftButton);
    });
    QTest::mouseClick(clock, Qt::LeftButton);
    EXPECT_EQ(Shown(window, "RegularTime"), "7.50");

    messages.Answer(MsgResult::Yes);  // process the changed hours on closing
    window.close();
    EXPECT_EQ(messages.Texts().size(), 1u);
    dm.RSEmployee.SetCurrentRecord(2);
    dm.RSEmployee.GetRec();
    EXPECT_EQ(dm.Employee.RegularTime, 7.5);
    EXPECT_EQ(dm.Employee.GrossWages.Cur, 75);
}

// The program needs a 1280 x 1024 screen: the whole window, navigator and buttons included,
// fits it under the program's style, and the window scaling setting shrinks it and the
// employee screen it opens.
TEST_F(ManualEntryWindowTest, FitsTheScreenAndFollowsTheScaling) {
    qApp->setStyleSheet(CyanDuskStyleSheet());
    QSize full;
    {
        ManualEntryWindow window(dm, QString(), 100);
        ShowActive(window);
        full = window.frameGeometry().size();
        EXPECT_LE(full.width(), 1280);
        EXPECT_LE(full.height(), 1024 - 48) << "room for a title bar and a panel";
        window.QDialog::done(QDialog::Rejected);
    }
    ManualEntryWindow small(dm, QString(), 85);
    ShowActive(small);
    EXPECT_LT(small.width(), full.width());
    EXPECT_LT(small.height(), full.height());
    int employeeHeight = 0;
    test::WhenModal<TFrmEmployee>([&employeeHeight](TFrmEmployee* screen) {
        employeeHeight = screen->height();
        screen->QDialog::done(QDialog::Rejected);  // Ann is not complete enough to be saved
    });
    Click(small, "BtnEmployees");
    EXPECT_EQ(employeeHeight, 720 * 85 / 100);
    small.QDialog::done(QDialog::Rejected);
    qApp->setStyleSheet(QString());
}

// New: the "Create New Employee" window; the new employee is shown once created.
TEST_F(ManualEntryWindowTest, NewCreatesAnEmployeeAndShowsHim) {
    ManualEntryWindow window(dm, QString());
    ShowActive(window);
    auto* navigator = window.findChild<TRSNavigator*>("Navigator");
    ASSERT_TRUE(navigator->Button(nbNew)->isVisible());
    EXPECT_EQ(navigator->Button(nbNew)->toolTip(), "New Employee (Alt+E)");

    // Cancelled: nothing is created and Ann stays.
    test::WhenModal<TFrmNewEmployee>([this](TFrmNewEmployee* dialog) {
        messages.Answer(MsgResult::OK);
        QTest::mouseClick(dialog->findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(navigator->Button(nbNew), Qt::LeftButton);
    EXPECT_EQ(window.windowTitle().toStdString(), "Employee Manual Entry - Ann");
    EXPECT_EQ(dm.RSEmployee.RecordCount(), 2);

    test::WhenModal<TFrmNewEmployee>([](TFrmNewEmployee* dialog) {
        NewEmployeeFiller::FillEmployee(dialog, "212456780");
        QTest::mouseClick(dialog->findChild<QPushButton*>("BtnOk"), Qt::LeftButton);
    });
    QTest::mouseClick(navigator->Button(nbNew), Qt::LeftButton);
    EXPECT_EQ(dm.RSEmployee.RecordCount(), 3);
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 3);
    EXPECT_EQ(window.windowTitle().toStdString(), "Employee Manual Entry - Wayne Smithers ")
        << "the full name keeps the blank before its (empty) suffix";
    EXPECT_EQ(messages.Texts().size(), 1u) << "only the cancel question";
}

}  // namespace
}  // namespace ww
