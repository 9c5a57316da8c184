#include "workflow/check_printing.h"

#include <gtest/gtest.h>

#include "check_fixture.h"
#include "common/errors.h"
#include "workflow/check_layout.h"

namespace ww {
namespace {

using test::CaughtPrintouts;
using test::HasText;
using test::PageText;
using test::TextOn;
using test::TextsOf;

class CheckPrintingTest : public test::CheckClient {};

int FilledRectangles(const ReportDocument& d, int page) {
    int n = 0;
    for (const DrawOp& op : d.PageOps(page))
        if (op.kind == OpKind::Rectangle && op.paint == Paint::Fill) ++n;
    return n;
}

bool HasMicrText(const ReportDocument& d, int page) {
    for (const PageText& t : TextsOf(d, page))
        if (t.font.family == "MICR") return true;
    return false;
}

TEST_F(CheckPrintingTest, EveryEmployeeWithCurrentPayGetsOnePageInFileOrder) {
    PreprintedLayout(false);
    AddEmployee(Paid("Adams", 500, 400));
    AddEmployee(Paid("Baker", 0, 0));  // not paid this period
    EmployeeRec sickPayOnly = Paid("Clark", 0, 230);
    sickPayOnly.TPSPGross.Cur = 250;
    AddEmployee(sickPayOnly);
    AddEmployee(Paid("Davis", 800, 600));
    Read(2);  // the working employee before printing

    CaughtPrintouts output;
    CheckPrinting window(dm);
    EXPECT_EQ(window.TotalChecksText(), "Total Checks: 3");
    ASSERT_TRUE(window.PrintAll());
    ASSERT_EQ(output.documents.size(), 1u);
    EXPECT_EQ(output.settings[0].previewTitle, "Payroll Checks Preview");
    EXPECT_EQ(output.settings[0].jobTitle, "Payroll Checks");
    const ReportDocument& d = output.documents[0];
    ASSERT_EQ(d.PageCount(), 3);
    const char* const payees[3] = {"ADAMS", "CLARK", "DAVIS"};
    for (int page = 1; page <= 3; ++page) {
        const PageText payee = TextOn(d, page, payees[page - 1]);
        EXPECT_DOUBLE_EQ(payee.x, 1.1);
        EXPECT_DOUBLE_EQ(payee.y, 1.5);
        EXPECT_FALSE(HasText(d, page, "BAKER"));
    }
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 2);
    EXPECT_EQ(dm.Employee.FullName.Str(), "Baker");
}

TEST_F(CheckPrintingTest, PreprintedStockGetsTheItemsAtTheMeasuredPositions) {
    PreprintedLayout(false);
    EmployeeRec e = Paid("Ann Lee", 1500, 1234.56);
    e.Address = "9 Oak Ave";
    e.CityStateZip = "Ewing NJ 08618-1234";
    e.ZipCode = "08618-1234";
    AddEmployee(e);
    e.FullName = "Bo Kim";
    e.ZipCode = "08618";
    AddEmployee(e);

    CaughtPrintouts output;
    ASSERT_TRUE(CheckPrinting(dm).PrintAll());
    const ReportDocument& d = output.documents.at(0);
    const struct {
        const char* text;
        double x, y;
    } items[] = {
        {"ANN LEE", 1.1, 1.5},  // payee; the same name heads the address block below
        {"9 OAK AVE", 1.2, 2.4},
        {"EWING NJ 08618-1234", 1.2, 2.4 + 0.1667},
        {"03/09/2020", 6.0, 0.8},
        {"***1,234.56", 6.4, 1.5},
        {"***ONE THOUSAND TWO HUNDRED THIRTY FOUR AND 56/100***", 0.5, 1.9},
    };
    for (const auto& item : items) {
        const PageText t = TextOn(d, 1, item.text);
        EXPECT_DOUBLE_EQ(t.x, item.x) << item.text;
        EXPECT_DOUBLE_EQ(t.y, item.y) << item.text;
        EXPECT_EQ(t.align, TextAlign::Left) << item.text;
        EXPECT_EQ(t.font.family, "Arial");
    }
    int names = 0;
    for (const PageText& t : TextsOf(d, 1)) names += t.text == "ANN LEE";
    EXPECT_EQ(names, 2);
    EXPECT_FALSE(HasText(d, 1, "[CheckTop]"));
    EXPECT_FALSE(HasMicrText(d, 1));

    // A ZIP+4 gets its POSTNET bars, 52 with the frame bars and check digit, feet on one line.
    EXPECT_EQ(FilledRectangles(d, 1), 52);
    for (const DrawOp& op : d.PageOps(1)) {
        if (op.kind == OpKind::Rectangle) {
            EXPECT_DOUBLE_EQ(op.y2, 2.4 + 0.4167);
        }
    }
    EXPECT_EQ(FilledRectangles(d, 2), 0);  // a five-digit ZIP code has none
}

TEST_F(CheckPrintingTest, UnusedPositionsAndStubSettingsLeaveTheirItemsOut) {
    PreprintedLayout(true);
    dm.Company.CheckLayout(3) = 0;  // no name in the address block
    dm.Company.CheckLayout(6) = 0;  // no address
    AddEmployee(Paid("Ann Lee", 100, 80));
    CaughtPrintouts output;
    ASSERT_TRUE(CheckPrinting(dm).PrintAll());
    const ReportDocument& with = output.documents.at(0);
    int names = 0;
    for (const PageText& t : TextsOf(with, 1)) names += t.text == "ANN LEE";
    EXPECT_EQ(names, 1);
    EXPECT_DOUBLE_EQ(TextOn(with, 1, "Company Name:").y, 3.7);

    dm.Company.hpCheckStub = 0;
    ASSERT_TRUE(CheckPrinting(dm).PrintAll());
    EXPECT_FALSE(HasText(output.documents.at(1), 1, "Company Name:"));
    dm.Company.hpCheckStub = 3.7;
    dm.Company.PrintStub = false;
    ASSERT_TRUE(CheckPrinting(dm).PrintAll());
    EXPECT_FALSE(HasText(output.documents.at(2), 1, "Company Name:"));
}

TEST_F(CheckPrintingTest, GeneratedChecksPrintTheWholeCheckInTheirThirdOfTheSheet) {
    PreprintedLayout(true);
    const CompanyRec measured = dm.Company;
    AddEmployee(Paid("Ann Lee", 1500, 1234.56, 1001));
    const struct {
        int position;
        const char* background;
        double f;
        double stubTop;
    } thirds[] = {{0, "[CheckTop]", 0, 3.72}, {1, "[CheckMiddle]", 3.5, 7.22},
                  {2, "[CheckBottom]", 7.0, 3.72}};
    for (const auto& third : thirds) {
        SCOPED_TRACE(third.background);
        Generator(third.position);
        CaughtPrintouts output;
        ASSERT_TRUE(CheckPrinting(dm).PrintAll());
        const ReportDocument& d = output.documents.at(0);
        const double f = third.f;
        EXPECT_TRUE(HasText(d, 1, third.background));

        const PageText number = TextOn(d, 1, "1001");
        EXPECT_EQ(number.align, TextAlign::Center);
        EXPECT_DOUBLE_EQ(number.x, 7.5);
        EXPECT_DOUBLE_EQ(number.y, f + 0.75);
        const PageText name = TextOn(d, 1, "ACME TOOLS");
        EXPECT_EQ(name.font, (FontSpec{"Arial", 11, true}));
        EXPECT_DOUBLE_EQ(name.x, 2.25);
        EXPECT_DOUBLE_EQ(name.y, f + 0.63);
        // Without a trade name the address lines follow the name directly.
        EXPECT_DOUBLE_EQ(TextOn(d, 1, "12 MAIN ST STE 4").y, f + 0.80);
        EXPECT_DOUBLE_EQ(TextOn(d, 1, "TRENTON NJ 08601").y, f + 0.95);
        EXPECT_DOUBLE_EQ(TextOn(d, 1, "609-555-1234").y, f + 1.10);
        const PageText bank = TextOn(d, 1, "FIRST BANK");
        EXPECT_EQ(bank.font, (FontSpec{"Arial", 7}));
        EXPECT_DOUBLE_EQ(bank.x, 4.75);
        EXPECT_DOUBLE_EQ(TextOn(d, 1, "TRENTON NJ 08608").y, f + 0.89);
        EXPECT_DOUBLE_EQ(TextOn(d, 1, "55-111/312").y, f + 1.17);

        // The payee line is part of the background: the name prints once, in the address block.
        int names = 0;
        for (const PageText& t : TextsOf(d, 1)) names += t.text == "ANN LEE";
        EXPECT_EQ(names, 1);
        const PageText payee = TextOn(d, 1, "ANN LEE");
        EXPECT_DOUBLE_EQ(payee.x, 1.0);
        EXPECT_DOUBLE_EQ(payee.y, f + 2.17);
        const PageText amount = TextOn(d, 1, "***1,234.56***");
        EXPECT_DOUBLE_EQ(amount.x, 6.3);
        EXPECT_DOUBLE_EQ(amount.y, f + 1.4);
        EXPECT_DOUBLE_EQ(
            TextOn(d, 1, "***ONE THOUSAND TWO HUNDRED THIRTY FOUR AND 56/100 DOLLARS***").y,
            f + 1.83);
        EXPECT_DOUBLE_EQ(TextOn(d, 1, "03/09/2020").y, f + 0.75);
        EXPECT_DOUBLE_EQ(TextOn(d, 1, "Company Name:").y, third.stubTop);
    }
    // The measured layout for pre-printed stock survives a run on blank stock.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(dm.Company.CheckLayout(i), measured.CheckLayout(i));
    EXPECT_EQ(dm.Company.hpCheckStub, measured.hpCheckStub);
}

TEST_F(CheckPrintingTest, MicrLineForBothCheckNumberPositions) {
    AddEmployee(Paid("Ann Lee", 100, 80, 1001));
    const struct {
        int chkNumPos;
        std::vector<std::tuple<std::string, double, TextAlign>> expected;
    } cases[] = {
        {1,
         {{"o1001o", 2.7, TextAlign::Right}, {"t123456780t 0012d345o", 2.8, TextAlign::Left}}},
        {2, {{"t123456780t 0012d345 1001o", 2.8, TextAlign::Left}}},
        {0,  // an unset position counts as the first
         {{"o1001o", 2.7, TextAlign::Right}, {"t123456780t 0012d345o", 2.8, TextAlign::Left}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chkNumPos);
        Generator(1, c.chkNumPos);
        dm.Company.AccountNum = "0012D345";  // typed with "D" for the dash
        CaughtPrintouts output;
        ASSERT_TRUE(CheckPrinting(dm).PrintAll());
        std::vector<std::tuple<std::string, double, TextAlign>> micr;
        for (const PageText& t : TextsOf(output.documents.at(0), 1)) {
            if (t.font.family != "MICR") continue;
            EXPECT_EQ(t.font.size, 10);
            EXPECT_DOUBLE_EQ(t.y, 3.5 + 3.25);
            micr.emplace_back(t.text, t.x, t.align);
        }
        EXPECT_EQ(micr, c.expected);
    }
}

TEST_F(CheckPrintingTest, DirectDepositEmployeesGetAnAdviceWhileTheBoxIsChecked) {
    Generator(0);
    dm.Company.DirDeposit = true;
    EmployeeRec deposit = Paid("Ann Lee", 1500, 1234.56, 1001);
    deposit.DirDeposit = true;
    deposit.BankAcctNum = "987654321";
    AddEmployee(deposit);
    AddEmployee(Paid("Bo Kim", 500, 400, 1002));

    CaughtPrintouts output;
    CheckPrinting window(dm);
    ASSERT_TRUE(window.AdviceChoiceShown());
    EXPECT_TRUE(window.printAdvices);
    ASSERT_TRUE(window.PrintAll());
    const ReportDocument& d = output.documents.at(0);
    ASSERT_EQ(d.PageCount(), 2);
    const PageText notice = TextOn(d, 1, "FOR DIRECT DEPOSIT ADVICE ONLY");
    EXPECT_EQ(notice.font, (FontSpec{"Arial", 10, true}));
    EXPECT_DOUBLE_EQ(notice.x, 6.75);
    EXPECT_DOUBLE_EQ(notice.y, 2.47);
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "NOT NEGOTIABLE").y, 2.64);
    const PageText account =
        TextOn(d, 1, "DEPOSIT ACCOUNT: 987654321 \tDEPOSIT AMOUNT: ***1,234.56");
    EXPECT_EQ(account.font.size, 7.5);
    EXPECT_DOUBLE_EQ(account.x, 2.0);
    EXPECT_DOUBLE_EQ(account.y, 3.25);
    const PageText voidAmount = TextOn(d, 1, "***VOID***");
    EXPECT_EQ(voidAmount.align, TextAlign::Center);
    EXPECT_DOUBLE_EQ(voidAmount.x, 7.0);
    EXPECT_DOUBLE_EQ(voidAmount.y, 1.4);
    EXPECT_TRUE(HasText(d, 1, "***VOID***THIS IS NOT A CHECK***VOID***THIS IS NOT A CHECK***"));
    EXPECT_FALSE(HasText(d, 1, "***1,234.56***"));
    EXPECT_FALSE(HasMicrText(d, 1));
    // The employee paid by check in the same run gets a check.
    EXPECT_TRUE(HasMicrText(d, 2));
    EXPECT_TRUE(HasText(d, 2, "***400.00***"));

    window.printAdvices = false;
    ASSERT_TRUE(window.PrintAll());
    EXPECT_TRUE(HasText(output.documents.at(1), 1, "***1,234.56***"));
    EXPECT_TRUE(HasMicrText(output.documents.at(1), 1));
    EXPECT_FALSE(HasText(output.documents.at(1), 1, "***VOID***"));

    // A company that does not pay by direct deposit has no advices and shows no box.
    dm.Company.DirDeposit = false;
    CheckPrinting plain(dm);
    EXPECT_FALSE(plain.AdviceChoiceShown());
    ASSERT_TRUE(plain.PrintAll());
    EXPECT_FALSE(HasText(output.documents.at(2), 1, "***VOID***"));
}

// A check for nothing or for less than nothing is never printed: the run names the employees
// left out; an advice, which pays nothing, still prints.
TEST_F(CheckPrintingTest, NoCheckForAnAmountNotAboveZero) {
    Generator(0);
    dm.Company.DirDeposit = true;
    AddEmployee(Paid("Adams", 500, 400, 1001));
    AddEmployee(Paid("Baker", 100, -89.22, 1002));
    EmployeeRec sickPayOnly = Paid("Clark", 0, 0, 1003);
    sickPayOnly.TPSPGross.Cur = 250;
    AddEmployee(sickPayOnly);
    EmployeeRec deposit = Paid("Davis", 100, -5, 1004);
    deposit.DirDeposit = true;
    deposit.BankAcctNum = "987654321";
    AddEmployee(deposit);
    AddEmployee(Paid("Evans", 100, 0.004, 1005));  // 0.00 to the cent

    CaughtPrintouts output;
    CheckPrinting window(dm);
    ASSERT_TRUE(window.PrintAll());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"No check is printed for an amount that is not above "
                                       "zero.~Not printed:~~Baker~Clark~Evans"});
    EXPECT_EQ(messages.Shown().at(0).icon, MsgIcon::Warning);
    const ReportDocument& d = output.documents.at(0);
    ASSERT_EQ(d.PageCount(), 2);
    EXPECT_TRUE(HasText(d, 1, "ADAMS"));
    EXPECT_TRUE(HasText(d, 2, "DAVIS"));
    EXPECT_TRUE(HasText(d, 2, "FOR DIRECT DEPOSIT ADVICE ONLY"));

    // Without advices Davis would get a check: now he is refused too, and a run with nothing
    // left to print prints nothing.
    window.printAdvices = false;
    messages.Clear();
    ASSERT_TRUE(window.PrintAll());
    EXPECT_EQ(output.documents.at(1).PageCount(), 1);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"No check is printed for an amount that is not above "
                                       "zero.~Not printed:~~Baker~Clark~Davis~Evans"});
    EmployeeRec adams = Read(1);
    adams.NetPay.Cur = -1;
    Write(1, adams);
    CheckPrinting none(dm);
    none.printAdvices = false;
    EXPECT_FALSE(none.PrintAll());
    EXPECT_EQ(output.documents.size(), 2u);

    // One check: the refusal names the employee.
    dm.EmployeeIndexStale = true;
    messages.Clear();
    CheckPrinting one(dm);
    one.printAdvices = false;
    EXPECT_FALSE(one.PrintOne([](const std::vector<RecIndexData>& index) {
        for (std::size_t i = 0; i < index.size(); ++i)
            if (index[i].Name.starts_with("Baker")) return static_cast<int>(i);
        return -1;
    }));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{
                  "No check is printed for an amount that is not above zero.~Not printed:~~Baker"});
    EXPECT_EQ(output.documents.size(), 2u);
}

TEST_F(CheckPrintingTest, AMissingBackgroundStopsTheRunBeforeAnyCheck) {
    Generator(1);
    AddEmployee(Paid("Ann Lee", 100, 80, 1001));
    AddEmployee(Paid("Bo Kim", 100, 80, 1002));
    Read(2);
    std::filesystem::remove(TemplateFolder(dm.Folders.home) / "CheckMiddle.wwt");
    ReportDocument d;
    EXPECT_THROW(DrawAllChecks(d, dm, false), WwError);
    EXPECT_EQ(d.PageOps(1).size(), 0u);
    EXPECT_EQ(dm.Employee.FullName.Str(), "Bo Kim");
}

TEST_F(CheckPrintingTest, WindowTextsAndButtons) {
    Activate("03/01/2020", "03/07/2020", "03/09/2020", 1001);
    AddEmployee(Paid("Ann Lee", 100, 80));
    AddEmployee(Paid("Bo Kim", 100, 80));
    AddEmployee(Paid("Cy Ode", 100, 80));
    {
        CheckPrinting window(dm);
        EXPECT_EQ(window.PayPeriodText(), "Pay Period: 03/01/2020  to  03/07/2020");
        EXPECT_EQ(window.PayDateText(), "Pay Date:   03/09/2020");
        EXPECT_EQ(window.TotalChecksText(), "Total Checks: 3");
        EXPECT_EQ(window.CheckNumbersText(), "Check #:  1001  to  1003");
    }
    dm.Company.StartChkNum = 0;
    EXPECT_EQ(CheckPrinting(dm).CheckNumbersText(), "");

    const struct {
        bool generate;
        bool complete;
        bool printAll;
        bool setup;
    } cases[] = {
        {false, false, false, true},
        {false, true, true, true},
        {true, false, true, false},
        {true, true, true, false},
    };
    for (const auto& c : cases) {
        dm.Company.GenerateChk = c.generate;
        PreprintedLayout(false);
        if (!c.complete) dm.Company.CheckLayout(8) = 0;  // no date position
        CheckPrinting window(dm);
        EXPECT_EQ(window.PrintAllEnabled(), c.printAll) << c.generate << c.complete;
        EXPECT_EQ(window.PrintOneEnabled(), c.printAll) << c.generate << c.complete;
        EXPECT_EQ(window.SetupEnabled(), c.setup) << c.generate << c.complete;
    }
}

TEST_F(CheckPrintingTest, PrintOneNeedsMoreThanOneEmployee) {
    PreprintedLayout(false);
    AddEmployee(Paid("Ann Lee", 100, 80));
    EXPECT_TRUE(CheckPrinting(dm).PrintAllEnabled());
    EXPECT_FALSE(CheckPrinting(dm).PrintOneEnabled());
}

TEST_F(CheckPrintingTest, PrintOneRefusesAnIneligibleChoiceAndPrintsAnEligibleOne) {
    PreprintedLayout(false);
    Activate("03/01/2020", "03/07/2020", "03/09/2020");
    AddEmployee(Paid("Adams", 100, 80));
    EmployeeRec gone = Paid("Baker", 100, 80);
    gone.DateResigned = "02/28/2020";
    AddEmployee(gone);
    AddEmployee(Paid("Clark", 300, 250));
    AddEmployee(Paid("Davis", 0, 0));
    Read(1);
    dm.EmployeeIndexStale = true;

    CaughtPrintouts output;
    CheckPrinting window(dm);
    auto pick = [](const char* name) {
        return [name](const std::vector<RecIndexData>& index) {
            for (std::size_t i = 0; i < index.size(); ++i)
                if (index[i].Name.starts_with(name)) return static_cast<int>(i);
            return -1;
        };
    };
    EXPECT_FALSE(window.PrintOne(pick("Baker")));
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Baker cannot be selected.~This employee has been "
                                       "terminated or resigned on 02/28/2020"});
    EXPECT_FALSE(window.PrintOne(pick("Davis")));  // nothing to pay
    EXPECT_FALSE(window.PrintOne([](const std::vector<RecIndexData>&) { return -1; }));
    EXPECT_TRUE(output.documents.empty());

    ASSERT_TRUE(window.PrintOne(pick("Clark")));
    ASSERT_EQ(output.documents.size(), 1u);
    const ReportDocument& d = output.documents[0];
    EXPECT_EQ(d.PageCount(), 1);
    EXPECT_TRUE(HasText(d, 1, "CLARK"));
    EXPECT_TRUE(HasText(d, 1, "***250.00"));
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(dm.Employee.FullName.Str(), "Adams");
}

}  // namespace
}  // namespace ww
