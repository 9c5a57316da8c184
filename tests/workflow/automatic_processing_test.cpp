#include "workflow/automatic_processing.h"

#include <gtest/gtest.h>

#include "common/dates.h"
#include "workflow_fixture.h"

namespace ww {
namespace {

TEST(StandardHoursTest, ByFrequencyUnrounded) {
    EXPECT_EQ(StandardHours(40, 1), 40);
    EXPECT_EQ(StandardHours(40, 2), 80);
    EXPECT_DOUBLE_EQ(StandardHours(40, 3), 40.0 * 52 / 24);
    EXPECT_DOUBLE_EQ(StandardHours(40, 4), 40.0 * 52 / 12);
    EXPECT_NE(StandardHours(40, 3), 86.67);
    EXPECT_EQ(StandardHours(40, 0), 0);
    EXPECT_EQ(StandardHours(40, 5), 0);
}

class AutomaticProcessingTest : public test::WorkflowClient {
protected:
    int ann = 0, bo = 0, cy = 0, di = 0;

    // Four weekly employees at 10.00 an hour; Bo is paid biweekly.
    void SetUp() override {
        WorkflowClient::SetUp();
        ann = AddEmployee(test::HourlyEmployee("Ann", 1, 10));
        EmployeeRec b = test::HourlyEmployee("Bo", 2, 10);
        b.CheckNumber = 77;
        bo = AddEmployee(b);
        cy = AddEmployee(test::HourlyEmployee("Cy", 1, 10));
        di = AddEmployee(test::HourlyEmployee("Di", 1, 10));
        Activate("03/01/2020", "03/07/2020", "03/09/2020", 1001, 1);
    }
};

TEST_F(AutomaticProcessingTest, ChecksNumberedPastTheIneligibleEmployee) {
    EmployeeRec c = Read(cy);
    c.RegularTime = 12;  // entered by hand
    Write(cy, c);
    ASSERT_TRUE(AutomaticProcessing(dm));
    EXPECT_EQ(messages.Texts().size(), 1u) << "only the confirmation";
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(messages.Shown()[0].buttons, MsgButtons::OKCancel);

    EXPECT_EQ(Read(ann).CheckNumber, 1001);
    EXPECT_EQ(Read(bo).CheckNumber, 77) << "an ineligible employee is not touched";
    EXPECT_EQ(Read(bo).GrossWages.Cur, 0);
    EXPECT_EQ(Read(cy).CheckNumber, 1002);
    EXPECT_EQ(Read(di).CheckNumber, 1003);
    EXPECT_EQ(dm.Company.LastChkNum, 1003);
    EXPECT_FALSE(dm.Company.PeriodReady);

    EXPECT_EQ(Read(ann).RegularTime, 40);
    EXPECT_EQ(Read(ann).GrossWages.Cur, 400);
    EXPECT_EQ(Read(cy).RegularTime, 12);
    EXPECT_EQ(Read(cy).GrossWages.Cur, 120);
    // 400.00: federal 40.00, social security 24.80, Medicare 5.80, state 4.00.
    EXPECT_DOUBLE_EQ(Read(ann).NetPay.Cur, 325.40);

    // A second run hands out the same numbers again and keeps the hours.
    ASSERT_TRUE(AutomaticProcessing(dm));
    EXPECT_EQ(Read(di).CheckNumber, 1003);
    EXPECT_EQ(Read(cy).RegularTime, 12);
    EXPECT_EQ(dm.Company.LastChkNum, 1003);
}

TEST_F(AutomaticProcessingTest, EmployeesWhoseCityIsGoneAreNamedOnce) {
    // Cy and Di name cities the city file does not hold (deleted in another client, say).
    for (const int record : {cy, di}) {
        EmployeeRec e = Read(record);
        e.CityName = record == cy ? "CAMDEN" : "HOBOKN";
        e.CityIndex = 2;
        e.CityAddTax = 3;
        Write(record, e);
    }
    ASSERT_TRUE(AutomaticProcessing(dm));
    ASSERT_EQ(messages.Shown().size(), 2u) << "the confirmation and one notice";
    EXPECT_EQ(messages.Shown()[1].icon, MsgIcon::Warning);
    EXPECT_EQ(messages.LastText(),
              "No city tax was withheld for these employees: their work city is not in the city "
              "tables. Choose the city again on the employee screen.~~Cy (CAMDEN)~Di (HOBOKN)");
    EXPECT_EQ(Read(cy).CityTax.Cur, 0) << "not even the additional amount";
    EXPECT_EQ(Read(cy).CityIndex, 1);
    EXPECT_EQ(Read(cy).CityName.Str(), "CAMDEN") << "kept, so the city is found once it is back";
}

TEST_F(AutomaticProcessingTest, WithoutCheckNumbersNoneAreGiven) {
    dm.Company.StartChkNum = 0;
    dm.Company.LastChkNum = 55;
    AutomaticProcessing(dm);
    EXPECT_EQ(Read(ann).CheckNumber, 0);
    EXPECT_EQ(Read(bo).CheckNumber, 77);
    EXPECT_EQ(dm.Company.LastChkNum, 55);
    EXPECT_EQ(Read(ann).GrossWages.Cur, 400);
}

TEST_F(AutomaticProcessingTest, BiweeklyStandardHours) {
    dm.Company.PayPeriodFilter = 2;
    AutomaticProcessing(dm);
    EXPECT_EQ(Read(bo).RegularTime, 80);
    EXPECT_EQ(Read(bo).CheckNumber, 1001);
    EXPECT_EQ(Read(ann).GrossWages.Cur, 0);
}

TEST_F(AutomaticProcessingTest, DeclinedChangesNothing) {
    messages.Answer(MsgResult::Cancel);
    EXPECT_FALSE(AutomaticProcessing(dm));
    EXPECT_EQ(Read(ann).GrossWages.Cur, 0);
    EXPECT_EQ(Read(ann).CheckNumber, 0);
    EXPECT_EQ(dm.Company.LastChkNum, 0);
    EXPECT_TRUE(dm.Company.PeriodReady);
}

TEST_F(AutomaticProcessingTest, NoEligibleEmployee) {
    dm.Company.PayPeriodFilter = 4;
    AutomaticProcessing(dm);
    EXPECT_EQ(messages.LastText(), "Unable to find any valid employees for processing");
    EXPECT_EQ(messages.Shown().back().icon, MsgIcon::Error);
    EXPECT_TRUE(dm.Company.PeriodReady);
}

TEST_F(AutomaticProcessingTest, CancelClearsTheCurrentPeriodOnly) {
    EmployeeRec a = Read(ann);
    a.GrossWages.Mtd = a.GrossWages.Qtd = a.GrossWages.Ytd = 800;
    a.HistGrossWages(1) = 400;
    Write(ann, a);
    AutomaticProcessing(dm);

    messages.Answer(MsgResult::Cancel);
    EXPECT_FALSE(CancelPayroll(dm));
    EXPECT_EQ(Read(ann).GrossWages.Cur, 400);
    EXPECT_EQ(messages.Shown().back().defaultButton, MsgResult::Cancel);
    EXPECT_EQ(messages.LastText(), "Cancel processed payroll?");

    messages.Answer(MsgResult::OK);
    ASSERT_TRUE(CancelPayroll(dm));
    for (int record : {ann, bo, cy, di}) {
        const EmployeeRec e = Read(record);
        for (int item = 0; item < kAccumCount; ++item) EXPECT_EQ(e.Accum(item).Cur, 0) << item;
        EXPECT_EQ(e.RegularTime, 0);
        EXPECT_EQ(e.CheckNumber, 0);
    }
    const EmployeeRec after = Read(ann);
    EXPECT_EQ(after.GrossWages.Mtd, 800);
    EXPECT_EQ(after.GrossWages.Ytd, 800);
    EXPECT_EQ(after.HistGrossWages(1), 400);
    EXPECT_EQ(dm.Company.PayDate.Bytes(), kEmptyDateMask);
    EXPECT_EQ(dm.Company.LastChkNum, 0);
    EXPECT_EQ(dm.Company.StartChkNum, 1001);
    EXPECT_TRUE(dm.Company.PeriodReady);
    EXPECT_EQ(dm.Company.PayDateFrom.Str(), "03/01/2020");
}

}  // namespace
}  // namespace ww
