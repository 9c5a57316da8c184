#include "workflow/posting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/dates.h"
#include "workflow/automatic_processing.h"
#include "workflow/direct_deposit.h"
#include "workflow_fixture.h"

namespace ww {
namespace {
namespace fs = std::filesystem;

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PostingTest : public test::WorkflowClient {
protected:
    bool confirmAsked = false;

    std::optional<PostedPayDate> Post() {
        return PostPayroll(dm, [this] { return confirmAsked = true; });
    }

    // An employee whose current period is already filled in.
    EmployeeRec Paid(const char* name, std::uint8_t frequency, double gross) {
        EmployeeRec e = test::HourlyEmployee(name, frequency, 10);
        e.Wages.Cur = e.GrossWages.Cur = e.NetPay.Cur = gross;
        return e;
    }
};

TEST_F(PostingTest, PeriodMovesByTheFrequencyPaid) {
    struct Case {
        std::uint8_t filter;
        const char* from;
        const char* to;
        const char* payDate;
        const char* nextFrom;
        const char* nextTo;
    };
    const Case cases[] = {
        {1, "11/02/2020", "11/08/2020", "11/10/2020", "11/09/2020", "11/15/2020"},
        {0, "11/02/2020", "11/08/2020", "11/10/2020", "11/09/2020", "11/15/2020"},
        {2, "01/01/2020", "01/14/2020", "01/17/2020", "01/15/2020", "01/28/2020"},
        {3, "01/01/2020", "01/15/2020", "01/17/2020", "01/16/2020", "01/30/2020"},
        {4, "01/01/2020", "01/31/2020", "01/31/2020", "01/31/2020", "03/01/2020"},
    };
    const int ann = AddEmployee(test::HourlyEmployee("Ann", 1, 10));
    for (const Case& k : cases) {
        EmployeeRec a = Read(ann);
        a.PayFrequency = k.filter == 0 ? 1 : k.filter;
        Write(ann, a);
        Activate(k.from, k.to, k.payDate, 0, k.filter);
        AutomaticProcessing(dm);
        ASSERT_TRUE(Post()) << k.from;
        const CompanyRec& c = dm.Company;
        EXPECT_EQ(c.PayDateFrom.Str(), k.nextFrom) << int(k.filter);
        EXPECT_EQ(c.PayDateTo.Str(), k.nextTo) << int(k.filter);
        EXPECT_EQ(c.PayDate.Bytes(), kEmptyDateMask);
        EXPECT_TRUE(c.PeriodReady);
        EXPECT_EQ(c.StartChkNum, 0) << "a client without check numbers keeps none";
    }
}

TEST_F(PostingTest, CheckNumbersHistoryAndTotals) {
    const int ann = AddEmployee(test::HourlyEmployee("Ann", 1, 10));
    AddEmployee(test::HourlyEmployee("Bo", 1, 10));
    EmployeeRec c = test::HourlyEmployee("Cy", 1, 10);
    c.Salaried = true;
    c.StdRegTime = 5;  // days
    const int cy = AddEmployee(c);
    Activate("03/01/2020", "03/07/2020", "03/09/2020", 1001, 1);
    AutomaticProcessing(dm);
    ASSERT_EQ(dm.Company.LastChkNum, 1003);
    const EmployeeRec before = Read(ann);

    const auto posted = Post();
    ASSERT_TRUE(posted);
    EXPECT_TRUE(confirmAsked);
    EXPECT_EQ(posted->month, 3);
    EXPECT_EQ(posted->day, 9);
    const CompanyRec& co = dm.Company;
    EXPECT_EQ(co.StartChkNum, 1004);
    EXPECT_EQ(co.LastPostedMonth, 3);
    EXPECT_EQ(co.PriorPeriodCount, 1);
    EXPECT_EQ(co.HistPayDateFrom(1).Str(), "03/01/2020");
    EXPECT_EQ(co.HistPayDateTo(1).Str(), "03/07/2020");
    EXPECT_EQ(co.HistPayDate(1).Str(), "03/09/2020");

    const EmployeeRec a = Read(ann);
    EXPECT_EQ(a.HistCheckNumber(1), 1001);
    for (int item = 0; item < kHistItemCount; ++item) {
        if (item == 49) continue;  // HoursPaid: filled from the hours at posting
        EXPECT_EQ(a.Hist(item)(1), before.Accum(item).Cur) << item;
        EXPECT_EQ(a.Accum(item).Ytd, before.Accum(item).Cur) << item;
        EXPECT_EQ(a.Accum(item).Qtd, before.Accum(item).Cur) << item;
        EXPECT_EQ(a.Accum(item).Mtd, before.Accum(item).Cur) << item;
        EXPECT_EQ(a.Accum(item).Cur, 0) << item;
    }
    EXPECT_EQ(a.HistHoursPaid(1), 40);
    EXPECT_EQ(a.HoursPaid.Ytd, 40);
    EXPECT_EQ(a.GrossWages.Ytd, 400);
    EXPECT_EQ(a.RegularTime, 0);
    EXPECT_EQ(a.CheckNumber, 0);
    EXPECT_EQ(Read(cy).DaysPaid.Ytd, 5);
    EXPECT_EQ(Read(cy).HoursPaid.Ytd, 0);
    EXPECT_EQ(Read(cy).HistCheckNumber(1), 1003);

    // The safety copy holds the processed, unposted payroll.
    TFrmDataModule copy(dm.Folders);
    ASSERT_TRUE(copy.OpenClient((dm.Folders.backup / "X.P20").string()));
    copy.RSEmployee.FirstRec();
    EXPECT_EQ(copy.Employee.GrossWages.Cur, 400);
    EXPECT_EQ(copy.Employee.GrossWages.Ytd, 0);
    EXPECT_EQ(copy.Company.PayDate.Str(), "03/09/2020");
}

TEST_F(PostingTest, SixtySixthPostingReplacesSlotSixtyFive) {
    const int ann = AddEmployee(Paid("Ann", 1, 500));
    Activate("06/01/2020", "06/07/2020", "06/10/2020");
    dm.Company.PriorPeriodCount = 65;
    dm.Company.HistPayDate(64) = "05/01/2020";
    dm.Company.HistPayDate(65) = "05/08/2020";
    EmployeeRec a = Read(ann);
    a.HistGrossWages(64) = 64;
    a.HistGrossWages(65) = 65;
    Write(ann, a);
    dm.RSCompany.PostRec();

    messages.Answer(MsgResult::Cancel);
    EXPECT_FALSE(Post());
    EXPECT_EQ(messages.LastText(),
              "You have reached the maximum number of Prior Payroll Periods~that can be stored "
              "by the program.~~You will not be able to view the current payroll once it has "
              "been~posted.");
    EXPECT_EQ(messages.Shown().back().defaultButton, MsgResult::Cancel);
    EXPECT_EQ(Read(ann).GrossWages.Cur, 500);
    EXPECT_EQ(Read(ann).GrossWages.Ytd, 0);
    EXPECT_EQ(Read(ann).HistGrossWages(65), 65);
    EXPECT_EQ(dm.Company.PayDate.Str(), "06/10/2020");
    EXPECT_EQ(dm.Company.HistPayDate(65).Str(), "05/08/2020");

    messages.Answer(MsgResult::OK);
    ASSERT_TRUE(Post());
    EXPECT_EQ(dm.Company.PriorPeriodCount, 65);
    EXPECT_EQ(dm.Company.HistPayDate(65).Str(), "06/10/2020");
    EXPECT_EQ(dm.Company.HistPayDate(64).Str(), "05/01/2020");
    EXPECT_EQ(Read(ann).HistGrossWages(65), 500);
    EXPECT_EQ(Read(ann).HistGrossWages(64), 64);
}

TEST_F(PostingTest, LiabilitiesOfThePayDate) {
    EmployeeRec a = Paid("Ann", 1, 1000);
    a.FederalTax.Cur = 100;
    a.FICATax.Cur = a.FICALib.Cur = 62;
    a.MedicareTax.Cur = a.MedicareLib.Cur = 14.5;
    a.FUTALib.Cur = 6;
    a.StateTax.Cur = 20;
    AddEmployee(a);
    AddEmployee(Paid("Bo", 1, 300));
    EmployeeRec unpaid = test::HourlyEmployee("Cy", 1, 10);
    unpaid.StateTax.Cur = 1.5;  // an amount without gross pay
    AddEmployee(unpaid);
    CompanyRec& c = dm.Company;
    c.SchBDaily(2, 7) = 100;
    c.SchBDaily(1, 30) = 50;
    c.F940Amount(14) = 42;
    c.StateTaxByMonth(2) = 3;
    c.EmployeesPaid(2) = 5;
    Activate("05/04/2020", "05/10/2020", "05/14/2020");

    ASSERT_TRUE(Post());
    EXPECT_DOUBLE_EQ(c.SchBDaily(2, 14), 100 + 62 + 62 + 14.5 + 14.5);
    EXPECT_DOUBLE_EQ(c.SchBMonthTotal(2), 353);
    EXPECT_DOUBLE_EQ(c.SchBMonthTotal(1), 50);
    EXPECT_DOUBLE_EQ(c.TaxLibQtr, 403);
    EXPECT_EQ(c.F940Amount(15), 6);
    EXPECT_EQ(c.F940Amount(18), 48);
    EXPECT_EQ(c.CurrentQuarter, 2);
    EXPECT_EQ(c.QuarterEndDate.Str(), "06/30/2020");
    EXPECT_DOUBLE_EQ(c.StateTaxByMonth(2), 24.5);
    EXPECT_EQ(c.EmployeesPaid(2), 5) << "the larger count of the month stays";

    c.EmployeesPaid(2) = 1;
    Activate("05/11/2020", "05/17/2020", "05/21/2020");
    AddEmployee(Paid("Di", 1, 10));
    AddEmployee(Paid("Ed", 1, 10));
    ASSERT_TRUE(Post());
    EXPECT_EQ(c.EmployeesPaid(2), 2) << "Di and Ed; Ann and Bo were cleared by the posting";
    EXPECT_EQ(c.CurrentQuarter, 2);
}

TEST_F(PostingTest, BaseWeeksByWeeklyWage) {
    dm.RSState.SetCurrentRecord(test::kNewJersey);
    dm.RSState.GetRec();
    dm.State.BaseWages = 550;
    dm.RSState.PostRec();

    const int weekly = AddEmployee(Paid("Weekly", 1, 600));
    const int monthly = AddEmployee(Paid("Monthly", 4, 600));
    EmployeeRec t = Paid("Tipped", 1, 500);
    t.Tips.Cur = 100;
    const int tipped = AddEmployee(t);
    const int biweekly = AddEmployee(Paid("Biweekly", 2, 1100));
    const int semimonthly = AddEmployee(Paid("Semimonthly", 3, 1000));
    const int none = AddEmployee(Paid("Nothing", 1, 0));
    EmployeeRec b = Read(weekly);
    b.BaseWeeks = 3;
    Write(weekly, b);
    Activate("03/01/2020", "03/07/2020", "03/09/2020");
    ASSERT_TRUE(Post());
    EXPECT_EQ(Read(weekly).BaseWeeks, 4);
    EXPECT_EQ(Read(monthly).BaseWeeks, 0);
    EXPECT_EQ(Read(tipped).BaseWeeks, 1) << "tested with the tips: 600.00";
    EXPECT_EQ(Read(tipped).GrossWages.Ytd, 500);
    EXPECT_EQ(Read(biweekly).BaseWeeks, 2);
    EXPECT_EQ(Read(semimonthly).BaseWeeks, 0);
    EXPECT_EQ(Read(none).BaseWeeks, 0);
}

TEST_F(PostingTest, W2EntriesFromTheYearToDate) {
    EmployeeRec a = Paid("Ann", 1, 500);
    a.Plan401k.Ytd = 0.004;
    a.Plan403b.Ytd = 100;
    a.Plan403b.Cur = 50;
    a.IRASimple.Cur = 20;
    a.GTLIAmount.Cur = 10;
    a.TPSPGross.Cur = 300;
    a.TPSPTaxable.Cur = 200;
    const int ann = AddEmployee(a);
    const int bo = AddEmployee(Paid("Bo", 1, 500));
    Activate("03/01/2020", "03/07/2020", "03/09/2020");
    ASSERT_TRUE(Post());
    const EmployeeRec e = Read(ann);
    EXPECT_EQ(e.FW2Box12Code1.Str(), "E");
    EXPECT_EQ(e.FW2Box12Amt1, 150);
    EXPECT_TRUE(e.FW2Box13Chk2);
    EXPECT_EQ(e.FW2Box12Code2.Str(), "C");
    EXPECT_EQ(e.FW2Box12Amt2, 10);
    EXPECT_EQ(e.FW2Box12Code3.Str(), "J");
    EXPECT_EQ(e.FW2Box12Amt3, 100);
    EXPECT_TRUE(e.FW2Box13Chk3);
    const EmployeeRec b = Read(bo);
    EXPECT_TRUE(b.FW2Box12Code1.Empty());
    EXPECT_FALSE(b.FW2Box13Chk2);
    EXPECT_TRUE(b.FW2Box12Code2.Empty());
    EXPECT_FALSE(b.FW2Box13Chk3);
}

TEST(DirectDepositLineTest, FieldsEachFollowedByAComma) {
    CompanyRec c{};
    c.AccountID = "A7Q";
    EmployeeRec e{};
    e.FullName = "Bartholomew Fitzgerald-Smythe";
    e.BankAcctNum = "000123456789";
    e.BankRouting = "021000021";
    e.EmployeeID = "E-17";
    e.AccountType = "Savings";
    e.NetPay.Cur = 912.5;
    EXPECT_EQ(DirectDepositLine(c, e, 5),
              "A7Q,Bartholomew Fitzgerald,000123456789,021000021,E-17,912.50,5,32,");
    e.AccountType = "Checking";
    e.NetPay.Cur = 1234.005;
    EXPECT_EQ(DirectDepositLine(c, e, 28),
              "A7Q,Bartholomew Fitzgerald,000123456789,021000021,E-17,1234.01,28,22,");
    e.AccountType = "checking";
    EXPECT_EQ(DirectDepositLine(c, e, 28).substr(DirectDepositLine(c, e, 28).size() - 3), "32,");
}

TEST(DirectDepositLineTest, CommaOrLineBreakInAFieldIsAFault) {
    CompanyRec c{};
    c.AccountID = "A7Q";
    EmployeeRec early{};
    early.FullName = "Lee, Ann";
    EXPECT_TRUE(DirectDepositLineFault(c, early));

    EmployeeRec late{};
    late.FullName = "Annabelle Montgomery Jr, MD";  // the comma lies past the 22 characters
    EXPECT_FALSE(DirectDepositLineFault(c, late));

    struct Case {
        const char* what;
        void (*set)(CompanyRec&, EmployeeRec&);
        const char* field;
    };
    const Case cases[] = {
        {"account ID", [](CompanyRec& co, EmployeeRec&) { co.AccountID = "A,Q"; },
         "the company's account ID"},
        {"name", [](CompanyRec&, EmployeeRec& em) { em.FullName = "Ann\nLee"; }, "the name"},
        {"account", [](CompanyRec&, EmployeeRec& em) { em.BankAcctNum = "12,34"; },
         "the bank account number"},
        {"routing", [](CompanyRec&, EmployeeRec& em) { em.BankRouting = "0210\r0021"; },
         "the bank routing number"},
        {"employee ID", [](CompanyRec&, EmployeeRec& em) { em.EmployeeID = "E,17"; },
         "the employee ID"},
    };
    for (const Case& k : cases) {
        CompanyRec co = c;
        EmployeeRec em{};
        em.FullName = "Ann Lee";
        k.set(co, em);
        const auto fault = DirectDepositLineFault(co, em);
        ASSERT_TRUE(fault) << k.what;
        EXPECT_NE(fault->find(k.field), std::string::npos) << *fault;
        EXPECT_NE(fault->find(em.FullName.Str()), std::string::npos) << *fault;
    }
}

class DirectDepositPostingTest : public PostingTest {
protected:
    fs::path file;
    int ann = 0;

    void SetUp() override {
        PostingTest::SetUp();
        dm.Company.DirDeposit = true;
        dm.Company.AccountID = "A7Q";
        file = DirectDepositFileName(dm.ClientFileName);
        EmployeeRec a = Paid("Ann Lee", 1, 912.5);
        a.DirDeposit = true;
        a.BankAcctNum = "555";
        a.BankRouting = "021000021";
        a.EmployeeID = "7";
        a.AccountType = "Savings";
        ann = AddEmployee(a);
        AddEmployee(Paid("Bo Paper", 1, 300));  // paid by check
        EmployeeRec z = Paid("Cy Zero", 1, 0);
        z.DirDeposit = true;
        AddEmployee(z);
        EmployeeRec d = Paid("Di Doe", 1, 100);
        d.DirDeposit = true;
        d.AccountType = "Checking";
        AddEmployee(d);
        Activate("03/01/2020", "03/07/2020", "03/06/2020");
        std::ofstream(file) << "old";
    }
};

TEST_F(DirectDepositPostingTest, OneLinePerDepositedEmployee) {
    EXPECT_EQ(file, dm.Folders.data / "X.txt");
    ASSERT_TRUE(Post());
    EXPECT_EQ(FileText(file),
              "A7Q,Ann Lee,555,021000021,7,912.50,6,32,\r\n"
              "A7Q,Di Doe,,,,100.00,6,22,\r\n");
}

TEST_F(DirectDepositPostingTest, NoLineNoFileAndTheOldOneIsGone) {
    for (int record = 1; record <= employees; ++record) {
        EmployeeRec e = Read(record);
        e.DirDeposit = false;
        Write(record, e);
    }
    ASSERT_TRUE(Post());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(DirectDepositPostingTest, CommaRefusesThePostingBeforeAnythingChanges) {
    EmployeeRec a = Read(ann);
    a.BankAcctNum = "555,1";
    Write(ann, a);
    EXPECT_FALSE(Post());
    EXPECT_FALSE(confirmAsked);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{
                  "The payroll cannot be posted.~~The direct deposit line of Ann Lee would be "
                  "wrong:~the bank account number holds a comma or a line break, which would "
                  "move~the fields that follow it in the direct deposit file.~~Correct it and "
                  "post again."});
    EXPECT_EQ(FileText(file), "old");
    EXPECT_FALSE(fs::exists(dm.Folders.backup / "X.P20"));
    EXPECT_EQ(Read(ann).GrossWages.Cur, 912.5);
    EXPECT_EQ(dm.Company.PriorPeriodCount, 0);
    EXPECT_EQ(dm.Company.PayDate.Str(), "03/06/2020");
}

TEST_F(DirectDepositPostingTest, FailedWriteNamesTheSafetyCopy) {
    fs::remove(file);
    fs::create_directories(file / "in the way");
    try {
        Post();
        ADD_FAILURE() << "posted";
    } catch (const WwError& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Unable to delete " + file.string() + ":~", 0), 0u) << text;
        EXPECT_NE(text.find("~~The payroll has not been posted completely. The copy in the "
                            "Backup folder~" +
                            dm.Folders.backup.string() +
                            "~holds the client as it was before posting; restore it from "
                            "there."),
                  std::string::npos)
            << text;
    }
    EXPECT_TRUE(fs::exists(dm.Folders.backup / "X.P20"));
    EXPECT_TRUE(fs::exists(dm.Folders.backup / "X.C20"));
}

TEST_F(PostingTest, FailedSafetyCopyPostsNothing) {
    const int ann = AddEmployee(Paid("Ann", 1, 500));
    Activate("03/01/2020", "03/07/2020", "03/09/2020");
    fs::create_directories(dm.Folders.backup / "X.C20" / "in the way");
    EXPECT_FALSE(Post());
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(
        messages.LastText().rfind("The following error occured during the copy file process:~", 0),
        0u)
        << messages.LastText();
    EXPECT_TRUE(dm.RSEmployee.Active()) << "the client is open again";
    EXPECT_EQ(Read(ann).GrossWages.Cur, 500);
    EXPECT_EQ(Read(ann).GrossWages.Ytd, 0);
    EXPECT_EQ(dm.Company.PriorPeriodCount, 0);
}

}  // namespace
}  // namespace ww
