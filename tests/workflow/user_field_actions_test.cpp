#include "workflow/user_field_actions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "workflow/workflow_fixture.h"

namespace ww {
namespace {

class UserFieldActionsTest : public test::WorkflowClient {
protected:
    void SetUp() override {
        WorkflowClient::SetUp();
        AddEmployee(test::HourlyEmployee("Ann", 1, 10));
    }

    static std::vector<bool> Flags(const UserFieldSetup& v) {
        return {v.taxExempt, v.taxDeferred, v.cafePlan};
    }
};

TEST_F(UserFieldActionsTest, OpensWithTheStoredSetupOfTheItem) {
    EmployeeRec& e = dm.Employee;
    e.UserAmount(8) = 2.5;
    e.UserAction(8) = 5;
    e.UserMaxAmt(8) = 700;
    e.UserCafePlan(8) = true;
    e.UserAction(9) = 12;  // damaged
    e.UserMaxAmt(9) = 300;
    e.UserTaxExempt(3) = true;
    dm.Company.UserItemName(8) = "Cafeteria";

    const UserFieldActions eight(dm, 8);
    EXPECT_EQ(eight.ItemName(), "Cafeteria");
    EXPECT_EQ(eight.Values(), (UserFieldSetup{2.5, 5, 700, false, false, true}));
    EXPECT_EQ(UserFieldActions(dm, 9).Values(), (UserFieldSetup{0, 0, 300, false, false, false}))
        << "an action outside 1..7 shows as No Action, the maximum as stored";
    EXPECT_TRUE(UserFieldActions(dm, 3).Values().taxExempt);
    EXPECT_THROW(UserFieldActions(dm, 0), std::out_of_range);
    EXPECT_THROW(UserFieldActions(dm, 16), std::out_of_range);
}

TEST_F(UserFieldActionsTest, EarningsDeductionsAndLiabilitiesHaveTheirBoxes) {
    struct Case {
        int item;
        bool exempt;
        bool deferred;
        bool cafe;
    } const cases[] = {
        {1, true, false, false}, {5, true, false, false},   {6, true, true, true},
        {10, true, true, true},  {11, false, false, false}, {15, false, false, false},
    };
    for (const Case& c : cases) {
        const UserFieldActions model(dm, c.item);
        EXPECT_EQ(model.FlagEnabled(UserFlag::TaxExempt), c.exempt) << c.item;
        EXPECT_EQ(model.FlagEnabled(UserFlag::TaxDeferred), c.deferred) << c.item;
        EXPECT_EQ(model.FlagEnabled(UserFlag::CafePlan), c.cafe) << c.item;
    }
}

TEST_F(UserFieldActionsTest, TheBoxesExcludeEachOther) {
    struct Step {
        int item;
        UserFlag flag;
        bool on;
        std::vector<bool> after;  // exempt, deferred, cafe
    } const steps[] = {
        {8, UserFlag::CafePlan, true, {false, false, true}},
        {8, UserFlag::TaxExempt, true, {true, false, false}},
        {8, UserFlag::TaxDeferred, true, {false, true, false}},
        {8, UserFlag::TaxDeferred, false, {false, false, false}},
        {3, UserFlag::TaxExempt, true, {true, false, false}},
        {3, UserFlag::CafePlan, true, {true, false, false}},  // disabled: no change
        {13, UserFlag::TaxExempt, true, {false, false, false}},
    };
    std::unique_ptr<UserFieldActions> model;
    for (const Step& s : steps) {
        if (!model || model->Item() != s.item)
            model = std::make_unique<UserFieldActions>(dm, s.item);
        model->SetFlag(s.flag, s.on);
        EXPECT_EQ(Flags(model->Values()), s.after) << s.item << " " << static_cast<int>(s.flag);
    }
}

TEST_F(UserFieldActionsTest, OkChecksTheMultiplierActionAndMaximum) {
    struct Case {
        int action;
        double multiplier;
        double maximum;
        const char* field;  // nullptr: passes
        std::string_view message;
    } const cases[] = {
        {0, 0, 999999.99, nullptr, {}},
        {0, 0, 0, nullptr, {}},
        {4, 1.5, 1000, nullptr, {}},
        {2, 0, 500, "UserAmount", kMultiplierMissingText},
        {7, 0, 0, "UserAmount", kMultiplierMissingText},
        {2, 2, 0, "UserMaxAmt", kMaximumMissingText},
        {0, 2, 500, "", kActionMissingText},
    };
    for (const Case& c : cases) {
        UserFieldActions model(dm, 7);
        model.ChooseAction(c.action);
        model.SetMultiplier(c.multiplier);
        model.SetMaximum(c.maximum);
        const FieldCheck error = model.Check();
        if (!c.field) {
            EXPECT_FALSE(error) << c.action << " " << c.multiplier << " " << c.maximum;
            continue;
        }
        ASSERT_TRUE(error) << c.action << " " << c.multiplier << " " << c.maximum;
        EXPECT_EQ(error->field, c.field);
        EXPECT_EQ(error->message, c.message);
    }
    EXPECT_EQ(kMultiplierMissingText,
              "User Field Multiplier must be entered when~an Action to be calculated has been set");
    EXPECT_EQ(kMaximumMissingText, "Maximum amount to be paid/deducted must be entered");
    EXPECT_EQ(kActionMissingText,
              "When User Field Multiplier has been entered~an Action to be calculated must be set");
}

TEST_F(UserFieldActionsTest, ChoosingAnActionClearsTheMaximum) {
    dm.Employee.UserMaxAmt(7) = 500;
    UserFieldActions model(dm, 7);
    model.ChooseAction(0);
    EXPECT_EQ(model.Values().maximum, 500) << "No Action keeps it";
    model.ChooseAction(2);
    EXPECT_EQ(model.Values().maximum, 0);
    model.SetMultiplier(2);
    ASSERT_TRUE(model.Check());
    EXPECT_EQ(model.Check()->message, kMaximumMissingText);
    EXPECT_THROW(model.ChooseAction(8), std::out_of_range);
}

TEST_F(UserFieldActionsTest, CancelAsksAndThenRemovesTheSetup) {
    EmployeeRec& e = dm.Employee;
    e.UserAmount(8) = 3;
    e.UserAction(8) = 2;
    e.UserMaxAmt(8) = 400;
    e.UserTaxDeferred(8) = true;
    UserFieldActions model(dm, 8);

    messages.Answer(MsgResult::Cancel);
    EXPECT_FALSE(model.ConfirmCancel());
    EXPECT_EQ(model.Values(), (UserFieldSetup{3, 2, 400, false, true, false}));
    ASSERT_EQ(messages.Shown().size(), 1u);
    const MessageRequest& asked = messages.Shown()[0];
    EXPECT_EQ(messages.Texts()[0], "Close this window and cancel User Defined Field Action Setup?");
    EXPECT_EQ(asked.icon, MsgIcon::Question);
    EXPECT_EQ(asked.buttons, MsgButtons::OKCancel);
    EXPECT_EQ(asked.defaultButton, MsgResult::Cancel);

    messages.Answer(MsgResult::OK);
    EXPECT_TRUE(model.ConfirmCancel());
    model.Close();
    EXPECT_EQ(e.UserAmount(8), 0);
    EXPECT_EQ(e.UserAction(8), 0);
    EXPECT_EQ(e.UserMaxAmt(8), 999999.99);
    EXPECT_FALSE(e.UserTaxDeferred(8));
}

TEST_F(UserFieldActionsTest, ClosingWritesOnlyTheItemsBoxes) {
    EmployeeRec& e = dm.Employee;
    e.UserTaxExempt(8) = true;
    UserFieldActions liability(dm, 13);
    liability.ChooseAction(3);
    liability.SetMultiplier(0.75);
    liability.SetMaximum(250);
    liability.Close();
    EXPECT_EQ(e.UserAction(13), 3);
    EXPECT_EQ(e.UserAmount(13), 0.75);
    EXPECT_EQ(e.UserMaxAmt(13), 250);

    UserFieldActions earning(dm, 3);
    earning.SetFlag(UserFlag::TaxExempt, true);
    earning.Close();
    EXPECT_TRUE(e.UserTaxExempt(3));
    EXPECT_TRUE(e.UserTaxExempt(8)) << "another item keeps its flags";
    EXPECT_FALSE(e.UserCafePlan(8));
}

TEST_F(UserFieldActionsTest, ApplyToAllChangesOnlyThisItemInEveryRecord) {
    EmployeeRec bo = test::HourlyEmployee("Bo", 1, 12);
    bo.UserAction(3) = 1;
    bo.UserAmount(3) = 9;
    bo.UserAmount(4) = 6;
    bo.UserAction(4) = 2;
    bo.UserMaxAmt(4) = 600;
    bo.UserTaxExempt(3) = true;
    bo.RUserPay3 = 25;
    bo.RHealthIns = 80;
    AddEmployee(bo);
    EmployeeRec cy = test::HourlyEmployee("Cy", 2, 15);
    cy.UserMaxAmt(3) = 50;
    cy.RUserDeduct1 = 5;
    AddEmployee(cy);
    std::vector<EmployeeRec> before = {Read(1), Read(2), Read(3)};

    Read(2);
    dm.Employee.RFringeBen = 44;  // stored by the recurring window, not yet saved
    before[1].RFringeBen = 44;
    UserFieldActions model(dm, 3);
    model.ChooseAction(4);
    model.SetMultiplier(1.5);
    model.SetMaximum(1000);
    model.SetFlag(UserFlag::TaxExempt, false);
    model.ApplyToAll();

    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 2);
    EXPECT_EQ(dm.Employee.RFringeBen, 44) << "what the window stored is kept";
    EXPECT_TRUE(messages.Texts().empty()) << "no question";
    for (int record = 1; record <= 3; ++record) {
        EmployeeRec after = Read(record);
        EXPECT_EQ(after.UserAction(3), 4) << record;
        EXPECT_EQ(after.UserAmount(3), 1.5) << record;
        EXPECT_EQ(after.UserMaxAmt(3), 1000) << record;
        EXPECT_FALSE(after.UserTaxExempt(3)) << record;
        // Everything else is as it was: put item 3 back and compare the whole record.
        const EmployeeRec& was = before[record - 1];
        after.UserAction(3) = was.UserAction(3);
        after.UserAmount(3) = was.UserAmount(3);
        after.UserMaxAmt(3) = was.UserMaxAmt(3);
        after.UserTaxExempt(3) = was.UserTaxExempt(3);
        EXPECT_EQ(std::memcmp(&after, &was, sizeof after), 0) << record;
    }
}

}  // namespace
}  // namespace ww
