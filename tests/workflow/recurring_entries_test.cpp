#include "workflow/recurring_entries.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "store/record_navigator.h"
#include "workflow/workflow_fixture.h"

namespace ww {
namespace {

// Ann, Bo and Cy; the company names user deduction 2 "Union dues"; Ann is current.
class RecurringEntriesTest : public test::WorkflowClient {
protected:
    void SetUp() override {
        WorkflowClient::SetUp();
        for (const char* name : {"Ann", "Bo", "Cy"}) AddEmployee(test::HourlyEmployee(name, 1, 10));
        dm.Company.UserItemName(7) = "Union dues";
        dm.RSCompany.PostRec();
        dm.RSEmployee.SetCurrentRecord(1);
    }
};

TEST_F(RecurringEntriesTest, OpensOnTheStoredCurrentEmployee) {
    dm.RSEmployee.SetCurrentRecord(2);
    dm.Employee.FullName = "changed in memory only";
    RecurringEntries model(dm);
    EXPECT_EQ(model.Caption(), "Recurring Payroll Entries - Bo");
    EXPECT_EQ(model.Shown().names(7), "Union dues");
    EXPECT_FALSE(model.SetupEnabled()) << "the window opens on a fixed amount";
}

TEST_F(RecurringEntriesTest, UserAmountIsReadOnlyWithoutANameAndYellowWithAnAction) {
    dm.Employee.UserAction(7) = 2;
    dm.RSEmployee.PostRec();
    RecurringEntries model(dm);
    struct Case {
        int item;
        std::string typed;
        bool readOnly;
        bool computed;
    } const cases[] = {
        {7, "Union dues", false, true},
        {7, "   ", true, true},  // a name cleared in the window; its action still computes
        {8, "Parking", false, false},
        {8, "", true, false},
    };
    for (const Case& c : cases) {
        const UserAmountState state = model.UserAmount(c.item, c.typed);
        EXPECT_EQ(state.readOnly, c.readOnly) << c.item << " '" << c.typed << "'";
        EXPECT_EQ(state.computed, c.computed) << c.item << " '" << c.typed << "'";
    }
}

TEST_F(RecurringEntriesTest, SetupFollowsTheFieldEntered) {
    RecurringEntries model(dm);
    struct Step {
        const char* field;
        bool readOnly;
        bool enabled;
        int item;
    } const steps[] = {
        {"RUserDeduct2", false, true, 7},
        {"GTLIFaceAmt", false, true, 7},  // the group-term life group leaves it as it is
        {"DateOfBirth", false, true, 7},
        {"GTLIAutoCalc", false, true, 7},
        {"UserDeduct2", false, false, 7},  // a name box
        {"RUserLib1", true, false, 11},    // read-only: no setup, but the item is noted
        {"RUserPay3", false, true, 3},
        {"Plan401kPct", false, false, 3},
        {"RUserLib5", false, true, 15},
        {"RDepCareBen", false, false, 15},
    };
    for (const Step& s : steps) {
        model.Entered(s.field, s.readOnly);
        EXPECT_EQ(model.SetupEnabled(), s.enabled) << s.field;
        EXPECT_EQ(model.UserFieldNum(), s.item) << s.field;
    }
}

TEST_F(RecurringEntriesTest, GroupTermLifeIsCheckedOnlyWhenComputed) {
    struct Case {
        bool autoCalc;
        const char* birth;
        double face;
        const char* field;  // nullptr: passes
        std::string_view message;
    } const cases[] = {
        {false, "02/30/1970", 0, nullptr, {}},
        {true, "02/30/1970", 60000, "DateOfBirth", kDateOfBirthInvalidText},
        {true, "  /  /    ", 60000, "DateOfBirth", kDateOfBirthInvalidText},
        {true, "01/15/1970", 50000, "GTLIFaceAmt", kFaceAmountText},
        {true, "01/15/1970", 50000.01, nullptr, {}},
    };
    RecurringEntries model(dm);
    for (const Case& c : cases) {
        RecurringEdit edit = model.Shown();
        edit.employee.GTLIAutoCalc = c.autoCalc;
        edit.employee.DateOfBirth = c.birth;
        edit.employee.GTLIFaceAmt = c.face;
        const FieldCheck error = RecurringEntries::Check(edit);
        if (!c.field) {
            EXPECT_FALSE(error) << c.birth << " " << c.face;
            continue;
        }
        ASSERT_TRUE(error) << c.birth << " " << c.face;
        EXPECT_EQ(error->field, c.field);
        EXPECT_EQ(error->message, c.message);
    }
    EXPECT_EQ(kDateOfBirthInvalidText, "Date of Birth is invalid");
    EXPECT_EQ(kFaceAmountText, "Face amount of insurance coverage must be over $50,000");
}

TEST_F(RecurringEntriesTest, NavigatingStoresTheWindowAndSavesOnlyTheEmployee) {
    RecurringEntries model(dm);
    RecurringEdit edit = model.Shown();
    edit.employee.RUserDeduct2 = 12.5;
    edit.employee.Plan408k6Pct = 100;
    edit.employee.RNonQualPlan = 40;
    edit.employee.GTLIAutoCalc = true;
    edit.employee.DateOfBirth = "05/06/1970";
    edit.employee.GTLIFaceAmt = 80000;
    edit.employee.RegularRate = 99;  // not a field of the window: never stored
    edit.names(7) = "";
    edit.names(1) = "Commission on sales and service";

    std::vector<std::string> shown;
    RecordNavigator nav;
    model.Attach(
        nav, true, [&] { return edit; }, [](const FieldError&) { FAIL() << "no failure"; },
        [&] { shown.push_back(model.Caption()); }, {});
    EXPECT_EQ(nav.VisibleButtons(), kBrowseNavButtons);
    EXPECT_EQ(nav.Hints()[nbList], "List Employees (Alt+I)");
    nav.Click(nbNext);

    EXPECT_EQ(shown, std::vector<std::string>{"Recurring Payroll Entries - Bo"});
    const EmployeeRec ann = Read(1);
    EXPECT_EQ(ann.RUserDeduct2, 12.5);
    EXPECT_EQ(ann.Plan408k6Pct, 100);
    EXPECT_EQ(ann.RNonQualPlan, 40);
    EXPECT_TRUE(ann.GTLIAutoCalc);
    EXPECT_EQ(ann.DateOfBirth.Str(), "05/06/1970");
    EXPECT_EQ(ann.GTLIFaceAmt, 80000);
    EXPECT_EQ(ann.RegularRate, 10);
    EXPECT_EQ(Read(2).RUserDeduct2, 0) << "the next employee keeps his own values";

    EXPECT_EQ(dm.Company.UserItemName(7).Str(), "");
    EXPECT_EQ(dm.Company.UserItemName(1).Str(), "Commission on sales ") << "cut to 20";
    dm.RSCompany.GetRec();
    EXPECT_EQ(dm.Company.UserItemName(7).Str(), "Union dues") << "the company file is not written";
}

TEST_F(RecurringEntriesTest, AFailedCheckKeepsTheEmployeeAndStoresNothing) {
    RecurringEntries model(dm);
    RecurringEdit edit = model.Shown();
    edit.employee.RFringeBen = 30;
    edit.employee.GTLIAutoCalc = true;
    edit.employee.DateOfBirth = "02/30/1970";
    edit.employee.GTLIFaceAmt = 80000;
    edit.names(2) = "Bonus pool";

    std::vector<std::string> failures;
    bool shown = false;
    RecordNavigator nav;
    model.Attach(
        nav, true, [&] { return edit; },
        [&](const FieldError& error) { failures.push_back(error.field); }, [&] { shown = true; },
        {});
    nav.Click(nbLast);

    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Date of Birth is invalid"});
    EXPECT_EQ(failures, std::vector<std::string>{"DateOfBirth"});
    EXPECT_FALSE(shown);
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 1);
    EXPECT_EQ(dm.Employee.RFringeBen, 0);
    EXPECT_EQ(dm.Company.UserItemName(2).Str(), "");
    EXPECT_EQ(Read(1).RFringeBen, 0);

    // Clearing the box lets the same values through; the date is kept as typed.
    edit.employee.GTLIAutoCalc = false;
    nav.Click(nbLast);
    EXPECT_TRUE(shown);
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 3);
    EXPECT_EQ(Read(1).RFringeBen, 30);
    EXPECT_EQ(Read(1).DateOfBirth.Str(), "02/30/1970");
}

TEST_F(RecurringEntriesTest, AFixedWindowCannotMove) {
    RecurringEntries model(dm);
    RecordNavigator nav;
    model.Attach(nav, false, [&] { return model.Shown(); }, {}, {}, {});
    for (int b = nbFirst; b <= nbList; ++b)
        EXPECT_FALSE(nav.Enabled(static_cast<TNavigationButtons>(b))) << b;
    nav.Click(nbNext);
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 1);
}

TEST_F(RecurringEntriesTest, SetupStoresTheWindowBeforeTheDialogAndSavesNothing) {
    RecurringEntries model(dm);
    RecurringEdit edit = model.Shown();
    edit.employee.RUserDeduct2 = 8;
    edit.names(3) = "Mileage";
    std::vector<int> opened;
    auto open = [&](int item) {
        opened.push_back(item);
        EXPECT_EQ(dm.Employee.RUserDeduct2, 8) << "stored before the dialog opens";
        EXPECT_EQ(dm.Company.UserItemName(3).Str(), "Mileage");
    };

    model.Setup(edit, open);
    EXPECT_TRUE(opened.empty()) << "disabled until a named user amount is entered";
    EXPECT_EQ(dm.Employee.RUserDeduct2, 0);

    model.Entered("RUserDeduct2", false);
    model.Setup(edit, open);
    EXPECT_EQ(opened, std::vector<int>{7});
    EXPECT_EQ(Read(1).RUserDeduct2, 0) << "not saved";
}

TEST(RecurringAmounts, UserAmountsAreTheRecurringAmountsOfTheirItems) {
    EmployeeRec e{};
    int users = 0;
    for (const RecurringAmount& a : RecurringAmounts()) {
        if (a.userItem == 0) continue;
        EXPECT_EQ(a.userItem, ++users) << a.name;
        EXPECT_EQ(&(e.*a.member), &RecurringUserAmount(e, a.userItem)) << a.name;
    }
    EXPECT_EQ(users, kUserItemCount);
    EXPECT_EQ(UserItemNameField(1), "UserEarnings1");
    EXPECT_EQ(UserItemNameField(7), "UserDeduct2");
    EXPECT_EQ(UserItemNameField(15), "UserLib5");
    EXPECT_THROW(UserItemNameField(16), std::out_of_range);
}

}  // namespace
}  // namespace ww
