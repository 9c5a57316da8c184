#include "workflow/manual_entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "common/errors.h"
#include "workflow/automatic_processing.h"
#include "workflow_fixture.h"

namespace ww {
namespace {

const std::string kReprocessText =
    "You  have  modified  a field which requires that the~payroll be re-processed. Do you wish "
    "to re-process~this employee's payroll now?";
const std::string kRenumberText = "Would you like to re-adjust the check numbers?";
const std::string kRemoveText = "Confirm request.~Delete current employee from payroll process?";

// Four weekly employees in file order: Bo (deceased), Ann (10.00 an hour), Cy (no rate, so
// never paid), Di (resigned before the period). A weekly period is active.
class ManualEntryTest : public test::WorkflowClient {
protected:
    int bo = 0, ann = 0, cy = 0, di = 0;

    void SetUp() override {
        WorkflowClient::SetUp();
        EmployeeRec b = test::HourlyEmployee("Bo", 1, 10);
        b.Deceased = true;
        bo = AddEmployee(b);
        ann = AddEmployee(test::HourlyEmployee("Ann", 1, 10));
        cy = AddEmployee(test::HourlyEmployee("Cy", 1, 0));
        EmployeeRec d = test::HourlyEmployee("Di", 1, 10);
        d.DateResigned = "01/15/2020";
        di = AddEmployee(d);
    }

    void ActivateWeek(int startCheck = 0) {
        Activate("03/01/2020", "03/07/2020", "03/09/2020", startCheck);
    }

    // Automatic processing pays Ann 400.00 for 40 hours (net 325.40) and Cy nothing.
    void ProcessAll() {
        ASSERT_TRUE(AutomaticProcessing(dm));
        ASSERT_EQ(Read(ann).GrossWages.Cur, 400);
        messages.Clear();
    }

    // Makes `record` the current employee, as the employee file leaves it for the window.
    void Current(int record) { Read(record); }

    std::string Loaded() const { return dm.Employee.FullName.Str(); }

    CompanyRec StoredCompany() {
        dm.RSCompany.GetRec();
        return dm.Company;
    }
};

// Picks the employee whose index entry starts with `name`.
EmployeeChooser Choose(const std::string& name) {
    return [name](const std::vector<RecIndexData>& index) {
        for (std::size_t i = 0; i < index.size(); ++i)
            if (index[i].Name.starts_with(name)) return static_cast<int>(i);
        return -1;
    };
}

TEST_F(ManualEntryTest, OpensOnlyWithAnEligibleEmployeeAndAWritableClient) {
    ActivateWeek();
    TFrmDataModule second(dm.Folders);
    ASSERT_TRUE(second.OpenClient(dm.ClientFileName));
    ASSERT_TRUE(second.RSEmployee.BrowseOnly());
    messages.Clear();  // the browse-only notice
    try {
        ManualEntryAvailable(second);
        ADD_FAILURE() << "a browse-only client was accepted";
    } catch (const ERecordSetException& e) {
        EXPECT_STREQ(e.what(), "Function is not executable in browse mode.");
    }
    EXPECT_TRUE(messages.Texts().empty());

    EXPECT_TRUE(ManualEntryAvailable(dm));
    EXPECT_TRUE(messages.Texts().empty());

    Activate("03/01/2020", "03/31/2020", "03/31/2020", 0, 4);  // monthly: nobody is paid
    EXPECT_FALSE(ManualEntryAvailable(dm));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.LastText(), kNoValidEmployeesText);
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);
}

TEST_F(ManualEntryTest, StartsAtTheCurrentOrTheNextEligibleEmployee) {
    ActivateWeek();
    Current(cy);
    EXPECT_EQ(ManualEntry(dm).Caption(), "Employee Manual Entry - Cy");

    EmployeeRec a = Read(ann);
    a.CheckNumber = 1234;
    Write(ann, a);
    Current(di);  // past the end and past Bo to Ann, without a message
    const ManualEntry entry(dm);
    EXPECT_EQ(entry.Caption(), "Employee Manual Entry - Ann");
    EXPECT_EQ(entry.PayPeriodText(), "Pay Period: 03/01/2020 to 03/07/2020");
    EXPECT_EQ(entry.PayDateText(), "Pay Date: 03/09/2020");
    EXPECT_EQ(entry.CheckNumberText(), "Check #: 1234");
    EXPECT_TRUE(messages.Texts().empty());
}

struct LimitCase {
    const char* what;
    std::function<void(EmployeeRec&, CompanyRec&)> setUp;
    const char* field;
    bool editable;
    double maximum;
};

TEST_F(ManualEntryTest, FieldLimitsFollowTheEmployeeAndTheCompany) {
    ActivateWeek();
    const EmployeeRec base = Read(ann);
    const CompanyRec company = dm.Company;
    const LimitCase cases[] = {
        {"no overtime rate", [](EmployeeRec&, CompanyRec&) {}, "OverTime", false, 0},
        {"overtime rate", [](EmployeeRec& e, CompanyRec&) { e.OverTimeRate = 15; }, "OverTime",
         true, 0},
        {"no other rate", [](EmployeeRec&, CompanyRec&) {}, "OtherTime", false, 0},
        {"other rate", [](EmployeeRec& e, CompanyRec&) { e.OtherRate = 12; }, "OtherTime", true,
         0},
        {"40 vacation hours, 32 used",
         [](EmployeeRec& e, CompanyRec&) {
             e.VactAccrued = 40;
             e.VacationPaid.Ytd = 32;
         },
         "VacationTime", true, 8},
        {"40 vacation hours, all used",
         [](EmployeeRec& e, CompanyRec&) {
             e.VactAccrued = 40;
             e.VacationPaid.Ytd = 40;
         },
         "VacationTime", false, 0},
        {"no vacation accrued", [](EmployeeRec&, CompanyRec&) {}, "VacationTime", false, 0},
        {"16 sick hours, none used", [](EmployeeRec& e, CompanyRec&) { e.SickAccrued = 16; },
         "SickTime", true, 16},
        {"sick hours used beyond the accrual",
         [](EmployeeRec& e, CompanyRec&) {
             e.SickAccrued = 16;
             e.SickTimePaid.Ytd = 20;
         },
         "SickTime", false, 0},
        {"unnamed user earning", [](EmployeeRec&, CompanyRec&) {}, "UserPay1", false, 0},
        {"named user earning", [](EmployeeRec&, CompanyRec& c) { c.UserEarnings1 = "Mileage"; },
         "UserPay1", true, 0},
        {"named user liability", [](EmployeeRec&, CompanyRec& c) { c.UserLib3 = "Pension"; },
         "UserLib3", true, 0},
        {"a name of another item", [](EmployeeRec&, CompanyRec& c) { c.UserDeduct1 = "Union"; },
         "UserDeduct2", false, 0},
        {"regular hours", [](EmployeeRec&, CompanyRec&) {}, "RegularTime", true, 0},
        {"a tax override", [](EmployeeRec&, CompanyRec&) {}, "FederalTax", true, 0},
        {"computed net pay", [](EmployeeRec&, CompanyRec&) {}, "NetPay", false, 0},
        {"computed wages", [](EmployeeRec&, CompanyRec&) {}, "Wages", false, 0},
    };
    for (const LimitCase& k : cases) {
        EmployeeRec e = base;
        dm.Company = company;
        k.setUp(e, dm.Company);
        Write(ann, e);
        const ManualEntry entry(dm);
        EXPECT_EQ(entry.Editable(k.field), k.editable) << k.what;
        EXPECT_EQ(entry.Maximum(k.field), k.maximum) << k.what;
    }
}

TEST_F(ManualEntryTest, LabelsAndRefusedEntries) {
    ActivateWeek();
    dm.Company.UserEarnings1 = "Mileage";
    EmployeeRec a = Read(ann);
    a.OtherRateDesc = "Travel Hours";
    Write(ann, a);
    auto row = [](std::string_view field) -> const EntryRow& {
        for (const EntryRow& r : ManualEntryRows())
            if (r.first.name == field) return r;
        throw std::invalid_argument("no row");
    };
    ManualEntry entry(dm);
    EXPECT_EQ(entry.RowLabel(row("UserPay1")), "Mileage");
    EXPECT_EQ(entry.RowLabel(row("OtherTime")), "Travel Hours");
    EXPECT_EQ(entry.RowLabel(row("FICATax")), "F.I.C.A. Tax");
    EXPECT_EQ(row("FICATax").second.name, "FICALib");
    EXPECT_THROW(entry.Enter("OverTime", 5), std::logic_error);
    EXPECT_THROW(entry.Enter("GrossWages", 5), std::logic_error);
    EXPECT_EQ(dm.Employee.OverTime, 0);

    a.OtherRateDesc = "";
    Write(ann, a);
    EXPECT_EQ(ManualEntry(dm).RowLabel(row("OtherTime")), "Other Hours/Days");
}

TEST_F(ManualEntryTest, CalculateKeepsOverridesProcessComputesAgain) {
    EmployeeRec a = Read(ann);
    a.RHealthIns = 20;
    a.GrossWages.Ytd = 1000;  // not the sum of its items: only the current column is summed
    Write(ann, a);
    ActivateWeek();
    ProcessAll();
    Current(ann);
    ManualEntry entry(dm);
    ASSERT_EQ(entry.Value("HealthIns"), 20);
    ASSERT_NEAR(entry.Value("NetPay"), 305.40, 1e-9);

    entry.Enter("FederalTax", 55);
    entry.Enter("HealthIns", 5);
    EXPECT_FALSE(entry.ReprocessPending()) << "overrides need no processing";
    entry.Calculate();
    EXPECT_EQ(entry.Value("FederalTax"), 55);
    EXPECT_NEAR(entry.Value("TotalDeduct"), 24.80 + 55 + 5.80 + 4 + 5, 1e-9);
    EXPECT_NEAR(entry.Value("NetPay"), 400 - 24.80 - 55 - 5.80 - 4 - 5, 1e-9);
    EXPECT_EQ(dm.Employee.GrossWages.Ytd, 1000);

    entry.Enter("RegularTime", 50);
    EXPECT_TRUE(entry.ReprocessPending());
    entry.Calculate();
    EXPECT_TRUE(entry.ReprocessPending()) << "Calculate leaves the mark";
    EXPECT_EQ(entry.Value("Wages"), 400) << "Calculate does not compute pay";

    entry.Process();
    EXPECT_FALSE(entry.ReprocessPending());
    EXPECT_EQ(entry.Value("GrossWages"), 500);
    EXPECT_EQ(entry.Value("FederalTax"), 50) << "the override is computed again";
    EXPECT_EQ(entry.Value("HealthIns"), 5) << "the recurring amount is not applied again";
    EXPECT_NEAR(entry.Value("NetPay"), 500 - 31 - 50 - 7.25 - 5 - 5, 1e-9);
    EXPECT_TRUE(messages.Texts().empty()) << "no check renumbering: gross pay was not 0";
}

struct LeaveCase {
    const char* what;
    bool close;  // closing the window rather than moving on
    MsgResult answer;
    double gross;
};

TEST_F(ManualEntryTest, LeavingAChangedEmployeeAsksToProcessHimAgain) {
    const LeaveCase cases[] = {
        {"Next, yes", false, MsgResult::Yes, 500},
        {"Next, no: new hours, old amounts", false, MsgResult::No, 400},
        {"Close, yes", true, MsgResult::Yes, 500},
        {"Close, no", true, MsgResult::No, 400},
    };
    ActivateWeek();
    for (const LeaveCase& k : cases) {
        EmployeeRec a = Read(ann);
        a.RegularTime = 0;  // standard hours again
        Write(ann, a);
        ProcessAll();
        Current(ann);
        ManualEntry entry(dm);
        entry.Enter("RegularTime", 50);
        messages.Answer(k.answer);
        k.close ? entry.Close() : entry.Navigate(baNext);
        ASSERT_EQ(messages.Texts().size(), 1u) << k.what;
        EXPECT_EQ(messages.LastText(), kReprocessText) << k.what;
        EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Information) << k.what;
        EXPECT_EQ(messages.Shown()[0].buttons, MsgButtons::YesNo) << k.what;
        EXPECT_FALSE(entry.ReprocessPending()) << k.what;
        const EmployeeRec saved = Read(ann);
        EXPECT_EQ(saved.RegularTime, 50) << k.what;
        EXPECT_EQ(saved.GrossWages.Cur, k.gross) << k.what;
    }
}

TEST_F(ManualEntryTest, UnchangedHoursAndOverridesAskNothing) {
    ActivateWeek();
    ProcessAll();
    EmployeeRec a = Read(ann);
    a.Plan401k.Cur = 12.3456;  // a percentage of wages is not rounded; its field shows 12.35
    Write(ann, a);
    ManualEntry entry(dm);
    entry.Enter("RegularTime", 40);
    entry.Enter("Plan401k", 12.35);
    entry.Enter("StateTax", 9);
    entry.Navigate(baNext);
    EXPECT_TRUE(messages.Texts().empty());
    const EmployeeRec saved = Read(ann);
    EXPECT_EQ(saved.StateTax.Cur, 9);
    EXPECT_NEAR(saved.NetPay.Cur, 325.40 + 4 - 9 - 12.35, 1e-9)
        << "the totals are summed before saving";
}

TEST_F(ManualEntryTest, MovesOnlyBetweenEligibleEmployees) {
    ActivateWeek();
    Current(ann);
    ManualEntry entry(dm);
    entry.Navigate(baNext);
    EXPECT_EQ(Loaded(), "Cy");
    entry.Navigate(baNext);  // past Di, around the end, past Bo
    EXPECT_EQ(Loaded(), "Ann");
    entry.Navigate(baPrior);  // past Bo, around the start, past Di
    EXPECT_EQ(Loaded(), "Cy");
    EXPECT_TRUE(messages.Texts().empty());

    entry.Navigate(baFirst);
    EXPECT_EQ(Loaded(), "Cy");
    EXPECT_EQ(messages.LastText(), "Bo cannot be selected.~This employee is deceased.");
    entry.Navigate(baLast);
    EXPECT_EQ(Loaded(), "Cy");
    EXPECT_EQ(messages.LastText(),
              "Di cannot be selected.~This employee has been terminated or resigned on "
              "01/15/2020");
    messages.Clear();
    entry.Navigate(baList, Choose("Bo"));
    EXPECT_EQ(Loaded(), "Cy");
    EXPECT_EQ(messages.LastText(), "Bo cannot be selected.~This employee is deceased.");
    entry.Navigate(baList, Choose("Ann"));
    EXPECT_EQ(Loaded(), "Ann");
    EXPECT_EQ(messages.Texts().size(), 1u);

    // Nobody left to move to: a full turn ends where it began.
    EmployeeRec c = Read(cy);
    c.Deceased = true;
    Write(cy, c);
    Current(ann);
    ManualEntry again(dm);
    dm.Employee.Deceased = true;  // as the employee screen could leave him
    again.Navigate(baNext);
    EXPECT_EQ(Loaded(), "Ann");
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), ann);
    again.Navigate(baPrior);
    EXPECT_EQ(Loaded(), "Ann");
}

TEST_F(ManualEntryTest, RemovesAnEmployeeFromThePayroll) {
    EmployeeRec a = Read(ann);
    a.Wages.Ytd = a.GrossWages.Ytd = 800;
    Write(ann, a);
    ActivateWeek(1001);
    ProcessAll();
    a = Read(ann);
    a.CityEarnings.Cur = 123;
    Write(ann, a);

    Current(cy);
    ManualEntry entry(dm);
    entry.Navigate(baDelete);
    EXPECT_TRUE(messages.Texts().empty()) << "nothing to remove from an unpaid employee";
    EXPECT_EQ(Loaded(), "Cy");

    entry.Navigate(baList, Choose("Ann"));
    messages.Answer(MsgResult::No);
    entry.Navigate(baDelete);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.LastText(), kRemoveText);
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(messages.Shown()[0].defaultButton, MsgResult::No);
    EXPECT_EQ(entry.Value("GrossWages"), 400);

    messages.Clear();
    messages.Answer(MsgResult::Yes);
    messages.Answer(MsgResult::No);
    entry.Navigate(baDelete);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kRemoveText, kRenumberText}));
    EXPECT_EQ(Loaded(), "Ann");
    for (const char* field : {"RegularTime", "Wages", "GrossWages", "FederalTax", "NetPay",
                              "FICALib", "CityEarnings", "FedEarnings"})
        EXPECT_EQ(entry.Value(field), 0) << field;
    EXPECT_EQ(dm.Employee.CheckNumber, 0);
    EXPECT_EQ(dm.Employee.GrossWages.Ytd, 800);

    entry.Close();
    const EmployeeRec saved = Read(ann);
    EXPECT_EQ(saved.GrossWages.Cur, 0);
    EXPECT_EQ(saved.CityEarnings.Cur, 0);
    EXPECT_EQ(saved.CheckNumber, 0);
    EXPECT_TRUE(StoredCompany().PeriodReady) << "nobody is paid any more";
}

TEST_F(ManualEntryTest, ClosingDecidesWhetherThePayrollIsProcessed) {
    ActivateWeek();
    ASSERT_TRUE(StoredCompany().PeriodReady);
    Current(ann);
    ManualEntry entry(dm);
    entry.Enter("RegularTime", 40);
    entry.Process();
    entry.Close();
    EXPECT_FALSE(StoredCompany().PeriodReady);
    EXPECT_EQ(Read(ann).GrossWages.Cur, 400);

    // Third-party sick pay alone also counts as processed, and can be removed again.
    Current(cy);
    ManualEntry cyEntry(dm);
    cyEntry.Enter("TPSPGross", 250);
    messages.Answer(MsgResult::No);  // the re-processing question
    cyEntry.Navigate(baList, Choose("Ann"));
    messages.Answer(MsgResult::Yes);
    cyEntry.Navigate(baDelete);
    cyEntry.Close();
    EXPECT_FALSE(StoredCompany().PeriodReady);
    EXPECT_EQ(Read(cy).TPSPGross.Cur, 250);

    Current(cy);
    ManualEntry last(dm);
    messages.Answer(MsgResult::Yes);
    last.Navigate(baDelete);
    last.Close();
    EXPECT_TRUE(StoredCompany().PeriodReady);
    EXPECT_EQ(Read(cy).TPSPGross.Cur, 0);
}

TEST_F(ManualEntryTest, RenumbersThePaidEmployeesChecksInFileOrder) {
    ActivateWeek(1001);
    ProcessAll();
    EmployeeRec b = Read(bo);
    b.CheckNumber = 9;
    Write(bo, b);
    EmployeeRec a = Read(ann);
    a.CheckNumber = 555;
    Write(ann, a);

    for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        EmployeeRec c = Read(cy);
        c.CheckNumber = 777;
        c.Bonus.Cur = 0;
        c.GrossWages.Cur = 0;
        Write(cy, c);
        messages.Clear();
        ManualEntry entry(dm);
        ASSERT_EQ(Loaded(), "Cy");
        entry.Enter("Bonus", 100);
        messages.Answer(answer);
        entry.Calculate();  // gross pay from 0 to 100
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{kRenumberText});
        EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Question);
        EXPECT_EQ(entry.Value("GrossWages"), 100);
        EXPECT_EQ(Loaded(), "Cy");
        if (answer == MsgResult::No) {
            EXPECT_EQ(dm.Employee.CheckNumber, 777);
            entry.Navigate(baNext);
            EXPECT_EQ(Read(ann).CheckNumber, 555);
        } else {
            EXPECT_EQ(entry.CheckNumberText(), "Check #: 1002");
            EXPECT_EQ(entry.Value("Bonus"), 100);
            EXPECT_EQ(StoredCompany().LastChkNum, 1002);
            EXPECT_EQ(Read(bo).CheckNumber, 9) << "no pay, no new number";
            EXPECT_EQ(Read(ann).CheckNumber, 1001);
            EXPECT_EQ(Read(cy).CheckNumber, 1002);
        }
        Current(cy);
    }
}

// The sample client is never written, so the renumbering walk cannot read the typed hours back
// from the file: they stay in the loaded employee all the same.
TEST_F(ManualEntryTest, RenumberingOnTheSampleClientKeepsTheTypedHours) {
    ActivateWeek(1001);
    const std::filesystem::path sample = dm.Folders.SampleClientName();
    const std::filesystem::path client = dm.ClientFileName;
    dm.CloseClient();
    std::filesystem::rename(client, sample);
    std::filesystem::rename(std::filesystem::path(client).replace_extension(".C20"),
                            std::filesystem::path(sample).replace_extension(".C20"));
    ASSERT_TRUE(dm.OpenClient(sample.string()));
    ASSERT_TRUE(dm.IsSampleClient());
    Current(ann);
    messages.Clear();
    ManualEntry entry(dm);
    ASSERT_EQ(Loaded(), "Ann");
    entry.Enter("RegularTime", 12);
    messages.Answer(MsgResult::Yes);
    entry.Process();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kRenumberText});
    EXPECT_EQ(entry.Value("RegularTime"), 12);
    EXPECT_EQ(entry.Value("GrossWages"), 120);
    EXPECT_EQ(entry.CheckNumberText(), "Check #: 1001");
    EXPECT_EQ(Loaded(), "Ann");
}

TEST_F(ManualEntryTest, NoRenumberingWithoutAStartingCheckNumber) {
    ActivateWeek(0);
    Current(cy);
    ManualEntry entry(dm);
    entry.Enter("Bonus", 100);
    entry.Process();
    EXPECT_EQ(entry.Value("GrossWages"), 100);
    messages.Answer(MsgResult::Yes);
    entry.Navigate(baDelete);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kRemoveText});
}

TEST(CheckNumberTextTest, DigitsOnly) {
    EXPECT_EQ(CheckNumberDigits("Check #: 1042"), "1042");
    EXPECT_EQ(CheckNumberDigits("Check #: "), "0");
    EXPECT_EQ(CheckNumberDigits("12a3"), "123");
}

}  // namespace
}  // namespace ww
