#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "forms/federal/form_w2/form_w2.h"
#include "forms_fixture.h"
#include "store/employee_rec.h"
#include "store/states.h"

namespace ww {
namespace {

struct W2CheckCase {
    const char* name;
    std::function<void(EmployeeRec&)> enter;
    const char* field;    // nullptr: the W-2 passes
    const char* message;
};

TEST(FormW2Checks, FirstFailingEntryWithItsMessage) {
    const W2CheckCase cases[] = {
        {"nothing entered", [](EmployeeRec&) {}, nullptr, nullptr},
        {"code in lower case",
         [](EmployeeRec& e) { e.FW2Box12Code1 = "dd"; e.FW2Box12Amt1 = 4200; }, nullptr, nullptr},
        {"unknown code",
         [](EmployeeRec& e) { e.FW2Box12Code1 = "X"; e.FW2Box12Amt1 = 10; }, "FW2Box12Code1",
         "Box 12a code is invalid."},
        {"code I is not used",
         [](EmployeeRec& e) { e.FW2Box12Code2 = "I"; e.FW2Box12Amt2 = 10; }, "FW2Box12Code2",
         "Box 12b code is invalid."},
        {"amount without code", [](EmployeeRec& e) { e.FW2Box12Amt3 = 10; }, "FW2Box12Code3",
         "Box 12c code is missing."},
        {"code without amount", [](EmployeeRec& e) { e.FW2Box12Code4 = "C"; }, "FW2Box12Amt4",
         "Box 12d amount is missing."},
        {"half a cent is no amount",
         [](EmployeeRec& e) { e.FW2Box12Code1 = "D"; e.FW2Box12Amt1 = 0.004; }, "FW2Box12Amt1",
         "Box 12a amount is missing."},
        {"negative box 12 without code", [](EmployeeRec& e) { e.FW2Box12Amt2 = -5; },
         "FW2Box12Amt2", "Box 12b amount cannot be negative."},
        {"negative box 12 with code",
         [](EmployeeRec& e) { e.FW2Box12Code1 = "D"; e.FW2Box12Amt1 = -100; }, "FW2Box12Amt1",
         "Box 12a amount cannot be negative."},
        {"box 14 amount without description", [](EmployeeRec& e) { e.FW2Box14Amt1 = 50; },
         "FW2Box14Desc1", "Box 14 description 1 is missing."},
        {"box 14 description without amount", [](EmployeeRec& e) { e.FW2Box14Desc2 = "UNION"; },
         "FW2Box14Amt2", "Box 14 amount 2 is missing."},
        {"box 14 blank description", [](EmployeeRec& e) { e.FW2Box14Desc3 = "  "; e.FW2Box14Amt3 = 1; },
         "FW2Box14Desc3", "Box 14 description 3 is missing."},
        {"negative box 14 without description", [](EmployeeRec& e) { e.FW2Box14Amt3 = -1; },
         "FW2Box14Amt3", "Box 14 amount 3 cannot be negative."},
        {"negative box 14 with description",
         [](EmployeeRec& e) { e.FW2Box14Desc1 = "SDI"; e.FW2Box14Amt1 = -12.5; }, "FW2Box14Amt1",
         "Box 14 amount 1 cannot be negative."},
        {"box 12 checked before box 14",
         [](EmployeeRec& e) { e.FW2Box14Amt1 = 50; e.FW2Box12Amt4 = 1; }, "FW2Box12Code4",
         "Box 12d code is missing."},
    };
    for (const W2CheckCase& c : cases) {
        EmployeeRec e{};
        NewEmployeeDefaults(e);
        c.enter(e);
        const auto failure = CheckW2(e);
        if (!c.field) {
            EXPECT_EQ(failure, std::nullopt) << c.name << ": " << failure->message;
            continue;
        }
        ASSERT_TRUE(failure.has_value()) << c.name;
        EXPECT_EQ(failure->field, c.field) << c.name;
        EXPECT_EQ(failure->message, c.message) << c.name;
    }
}

// An employee with 1,000.00 of tips in 30,000.00 of social security wages, a 401(k) deferral and
// a box 14 line, working in New York for a New Jersey company.
EmployeeRec TippedEmployee(const char* last) {
    EmployeeRec e{};
    NewEmployeeDefaults(e);
    e.FirstName = "Rosa";
    e.LastName = last;
    e.SocSecNum = "212-55-3456";
    e.Address = "4 Elm Street";
    e.CityStateZip = "Newark, NJ 07105";
    e.StateIndex = StateIndexOf("NY") + 1;
    e.FedEarnings.Ytd = 28500;
    e.FederalTax.Ytd = 2850.555;
    e.FICAEarnings.Ytd = 30000;
    e.Tips.Ytd = 1000;
    e.FICATax.Ytd = 1860;
    e.MedEarnings.Ytd = 30000;
    e.MedicareTax.Ytd = 435;
    e.StateEarning.Ytd = 28500;
    e.StateTax.Ytd = 285;
    e.Plan401k.Ytd = 1500;
    e.FW2VerCode = "ABCD-EFGH-IJKL-MNOP";  // 19 characters: still not printed
    e.FW2Box14Desc1 = "UNION";
    e.FW2Box14Amt1 = 1234.5;
    return e;
}

CompanyRec W2Company() {
    CompanyRec c{};
    c.Name = "Harbor Tools";
    c.TradeName = "Harbor";
    c.Address = "12 Ferry Street";
    c.SuiteNum = "4";
    c.CityStateZip = "Newark, NJ 07105";
    c.FederalID = "22-7654321";
    c.StateID(StateIndexOf("NY") + 1) = "NY-998877";
    return c;
}

TEST(FormW2Page, BoxesFromTheYearToDateAccumulators) {
    EmployeeRec e = TippedEmployee("Diaz");
    ProposeDeferrals(e);
    const W2Amounts a = W2AmountsOf(e);
    EXPECT_DOUBLE_EQ(a.box3, 29000);
    EXPECT_DOUBLE_EQ(a.box7, 1000);
    EXPECT_DOUBLE_EQ(a.box2, 2850.56) << "half a cent rounds up";

    FormPage employee, ssa;
    AddW2(employee, e, W2Company(), W2CopyType::Employee, true);
    AddW2(ssa, e, W2Company(), W2CopyType::SsaLaser, true, "2");

    EXPECT_EQ(employee.Get("Boxa"), "***-**-3456");
    EXPECT_EQ(employee.Get("Box1"), "28,500.00");
    EXPECT_EQ(employee.Get("Box3"), "29,000.00");
    EXPECT_EQ(employee.Get("Box7"), "1,000.00");
    EXPECT_EQ(employee.Get("Box12a1"), "D");
    EXPECT_EQ(employee.Get("Box12a2"), "1,500.00");
    EXPECT_FALSE(employee.Has("Box12b1"));
    EXPECT_EQ(employee.Get("Box14a1"), "UNION");
    EXPECT_EQ(employee.Get("Box14a2"), "1,234.50");
    EXPECT_FALSE(employee.Has("Box8")) << "a zero amount prints nothing";
    EXPECT_FALSE(employee.Has("Box9"));
    EXPECT_EQ(employee.Get("Box15a1"), "NY");
    EXPECT_EQ(employee.Get("Box15a2"), "NY-998877");
    EXPECT_FALSE(employee.Has("Box20a")) << "the first city record is no locality";
    EXPECT_EQ(employee.Get("Boxc2"), "Harbor");
    EXPECT_EQ(employee.Get("Boxc3"), "12 Ferry Street STE 4");
    EXPECT_EQ(employee.Get("Boxc4"), "NEWARK, NJ 07105");

    // Copy A: the number in full, plain amounts, every name with its slot.
    EXPECT_EQ(ssa.Get("Boxa2"), "212-55-3456");
    for (const auto& [name, value] : ssa.params) {
        EXPECT_EQ(name.back(), '2') << name;
        const bool amount = name.size() > 3 && name[3] >= '0' && name[3] <= '9';
        if (amount) {
            EXPECT_EQ(value.find_first_of("$,"), std::string::npos) << name << " " << value;
        }
    }
    EXPECT_EQ(ssa.Get("Box32"), "29000.00");
    EXPECT_EQ(ssa.Get("Box14a22"), "1234.50");
    EXPECT_FALSE(ssa.Has("Box92"));
}

TEST(FormW2Page, ProposedDeferralsLeaveEnteredBoxesAlone) {
    EmployeeRec e = TippedEmployee("Diaz");
    e.Plan403b.Ytd = 200;
    ProposeDeferrals(e);
    EXPECT_EQ(e.FW2Box12Code1.Str(), "D");
    EXPECT_EQ(e.FW2Box12Code2.Str(), "E");
    EXPECT_DOUBLE_EQ(e.FW2Box12Amt2, 200);

    EmployeeRec entered = TippedEmployee("Diaz");
    entered.FW2Box12Code1 = "DD";
    entered.FW2Box12Amt1 = 4800;
    ProposeDeferrals(entered);
    EXPECT_EQ(entered.FW2Box12Code1.Str(), "DD");
    EXPECT_TRUE(entered.FW2Box12Code2.Str().empty());
}

TEST(FormW2Page, CopiesPerSheet) {
    const std::vector<EmployeeRec> five(5, TippedEmployee("Diaz"));
    const CompanyRec c = W2Company();

    const auto employer = W2Pages(five, c, W2CopyType::Employer, true);
    ASSERT_EQ(employer.size(), 2u);
    EXPECT_EQ(employer[0].templateName, "FormW2_CopyD1");
    EXPECT_EQ(employer[0].Get("FormType"), "Copy D For Employer");
    EXPECT_TRUE(employer[0].Has("Boxe24"));
    EXPECT_EQ(employer[0].Get("Boxa4"), "***-**-3456");
    EXPECT_TRUE(employer[1].Has("Boxe21"));
    EXPECT_FALSE(employer[1].Has("Boxe22"));

    const auto state = W2Pages(five, c, W2CopyType::StateFiling, true);
    EXPECT_EQ(state[1].Get("FormType"), "Copy 1 For State, City, or Local Tax Department");
    EXPECT_EQ(state[0].Get("Boxa1"), "212-55-3456") << "the state copy is never masked";

    const auto ssa = W2Pages(five, c, W2CopyType::SsaLaser, true);
    ASSERT_EQ(ssa.size(), 3u);
    EXPECT_EQ(ssa[2].templateName, "FormW2_SSA");
    EXPECT_EQ(ssa[2].Get("Void2"), "X");
    EXPECT_FALSE(ssa[1].Has("Void2"));
    EXPECT_FALSE(ssa[2].Has("Boxe22"));
    const std::vector<EmployeeRec> four(4, TippedEmployee("Diaz"));
    const auto even = W2Pages(four, c, W2CopyType::SsaLaser, true);
    ASSERT_EQ(even.size(), 2u);
    EXPECT_FALSE(even[1].Has("Void2"));

    const auto employeeCopies = W2Pages(five, c, W2CopyType::Employee, false);
    ASSERT_EQ(employeeCopies.size(), 5u);
    EXPECT_EQ(employeeCopies[4].templateName, "FormW2");
    EXPECT_EQ(employeeCopies[4].Get("Boxa"), "212-55-3456");
}

// Each copy prints through its own engine titles; all W-2 previews open at 120 %.
TEST(FormW2Page, EngineTitlesOfEachCopy) {
    const std::tuple<W2CopyType, const char*, const char*> cases[] = {
        {W2CopyType::Employee, "Employee Form W-2", "Form W-2"},
        {W2CopyType::Employer, "Employer Form W-2", "Form W-2"},
        {W2CopyType::StateFiling, "State Form W-2", "Form W-2"},
        {W2CopyType::SsaLaser, "SSA Form W-2", "SSA Form W-2"},
    };
    for (const auto& [copy, title, job] : cases) {
        const ReportEngineSettings s = W2EngineSettings(copy);
        EXPECT_EQ(s.previewTitle, std::string(title) + " Preview");
        EXPECT_EQ(s.setupTitle, std::string(title) + " Setup");
        EXPECT_EQ(s.statusTitle, std::string(title) + " Status");
        EXPECT_EQ(s.jobTitle, job);
        EXPECT_EQ(s.previewZoom, 120);
    }
}

class FormW2WindowTest : public test::FormsClient {};

TEST_F(FormW2WindowTest, MovesStoreCheckedEntriesAndMarkEachEmployeeExamined) {
    AddEmployee(TippedEmployee("Ames"));
    AddEmployee(TippedEmployee("Bell"));
    AddEmployee(TippedEmployee("Cruz"));

    FormW2 form(dm);
    ASSERT_EQ(form.Count(), 3);
    EXPECT_EQ(form.Current(), 1);
    EXPECT_FALSE(form.AllExamined());

    form.Employee().FW2Box12Code2 = "x";
    form.Employee().FW2Box12Amt2 = 10;
    const auto refused = form.MoveTo(2);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->message, "Box 12b code is invalid.");
    EXPECT_EQ(form.Current(), 1);

    form.Employee().FW2Box12Code2 = "dd";
    EXPECT_EQ(form.MoveTo(3), std::nullopt);
    EXPECT_EQ(form.Current(), 3);
    EXPECT_FALSE(form.AllExamined()) << "employee 2 not shown yet";
    EXPECT_EQ(form.MoveTo(2), std::nullopt);
    EXPECT_TRUE(form.AllExamined());

    std::vector<FormPage> pages;
    form.Employee().FW2Box14Amt2 = -3;
    const auto negative = form.PrintOne(pages, true);
    ASSERT_TRUE(negative.has_value());
    EXPECT_EQ(negative->message, "Box 14 amount 2 cannot be negative.");
    EXPECT_TRUE(pages.empty());
    form.Employee().FW2Box14Amt2 = 0;
    EXPECT_EQ(form.PrintOne(pages, true), std::nullopt);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].Get("Boxe2"), "Bell");

    EXPECT_EQ(form.PrintAll(pages, W2CopyType::SsaLaser, true), std::nullopt);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Get("Boxe21"), "Ames");
    EXPECT_EQ(pages[0].Get("Box12b11"), "DD");
    EXPECT_EQ(pages[1].Get("Boxe21"), "Cruz");
    EXPECT_EQ(pages[1].Get("Void2"), "X");
    EXPECT_EQ(form.Current(), 2);
    EXPECT_EQ(form.Employee().LastName.Str(), "Bell");

    const EmployeeRec first = Read(1);
    EXPECT_EQ(first.FW2Box12Code1.Str(), "D") << "the proposed deferral is stored";
    EXPECT_EQ(first.FW2Box12Code2.Str(), "DD") << "codes are stored in upper case";
    EXPECT_DOUBLE_EQ(first.FW2Box12Amt2, 10);
}

// Each entered box by its stored name, as the window and the command line enter it and read it
// back; what does not fit is refused and leaves the box as it was.
TEST_F(FormW2WindowTest, EnteredBoxesByName) {
    AddEmployee(TippedEmployee("Ames"));
    FormW2 form(dm);
    struct Case {
        const char* name;
        const char* value;
        const char* refusal;  // nullptr: taken
        const char* entered;  // read back
    };
    const Case cases[] = {
        {"FW2CtrlNum", "k-1", nullptr, "k-1"},
        {"FW2CtrlNum", "12345678901", "\"FW2CtrlNum\" takes at most 10 characters.", "k-1"},
        {"FW2Box12Code3", "EE", nullptr, "EE"},
        {"FW2Box12Amt3", "12.5", nullptr, "12.50"},
        {"FW2Box12Amt3", "twelve", "\"twelve\" is not an amount.", "12.50"},
        {"FW2Box13Chk2", "X", nullptr, "X"},
        {"FW2Box13Chk2", "yes", "\"FW2Box13Chk2\" takes X (checked) or an empty value.", "X"},
        {"FW2Box13Chk2", "", nullptr, ""},
        {"FW2Box14Desc2", "SDI", nullptr, "SDI"},
        {"FW2Box14Amt2", "-3", nullptr, "-3.00"},
        {"FW2Box15State", "PA", nullptr, "PA"},
        {"FW2Box15State", "XY", "\"XY\" is not a state code.", "PA"},
        {"FW2StateID2", "12345678901", nullptr, "12345678901"},
        {"FW2Box17Amt", "99", nullptr, "99.00"},
        {"FW2Box20Text", "ERIE", nullptr, "ERIE"},
        {"FW2Box21Amt", "1", "\"FW2Box21Amt\" is not an entered box of Form W-2.", ""},
        {"FW2Box12Code5", "D", "\"FW2Box12Code5\" is not an entered box of Form W-2.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        const auto refused = form.Enter(c.name, c.value);
        EXPECT_EQ(refused, c.refusal ? std::optional<std::string>(c.refusal) : std::nullopt);
        EXPECT_EQ(form.Entered(c.name), c.entered);
    }
}

// The navigator's buttons and the employee list reach an employee through the same check and
// store as a move; the list is not shown while the shown employee fails its check.
TEST_F(FormW2WindowTest, NavigatorAndListCheckAndStoreBeforeMoving) {
    AddEmployee(TippedEmployee("Cruz"));
    AddEmployee(TippedEmployee("Ames"));
    AddEmployee(TippedEmployee("Bell"));
    FormW2 form(dm);
    int listed = 0;
    const auto pickBell = [&listed](const std::vector<RecIndexData>& index) {
        ++listed;
        EXPECT_EQ(index.size(), 3u);
        return 1;  // alphabetical: Ames, Bell, Cruz
    };

    form.Employee().FW2Box14Amt3 = 5;  // no description
    const auto refused = form.Navigate(baList, pickBell);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->field, "FW2Box14Desc3");
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(form.Current(), 1);

    form.Employee().FW2Box14Desc3 = "PARKING";
    EXPECT_EQ(form.Navigate(baList, pickBell), std::nullopt);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(form.Current(), 3);
    EXPECT_EQ(form.Employee().LastName.Str(), "Bell");
    EXPECT_FALSE(form.AllExamined());

    const auto noChoice = [](const std::vector<RecIndexData>&) { return -1; };
    form.Employee().FW2CtrlNum = "c-17";
    EXPECT_EQ(form.Navigate(baList, noChoice), std::nullopt);
    EXPECT_EQ(form.Current(), 3);
    EXPECT_EQ(form.Employee().FW2CtrlNum.Str(), "C-17") << "the stored entry is shown again";

    EXPECT_EQ(form.Navigate(baPrior, {}), std::nullopt);
    EXPECT_EQ(form.Current(), 2);
    EXPECT_TRUE(form.AllExamined());
    EXPECT_EQ(form.Navigate(baLast, {}), std::nullopt);
    EXPECT_EQ(form.Current(), 3);
    EXPECT_EQ(form.Navigate(baFirst, {}), std::nullopt);
    EXPECT_EQ(form.Current(), 1);
    EXPECT_EQ(form.Navigate(baNext, {}), std::nullopt);
    EXPECT_EQ(form.Current(), 2);
    // Read moves the working copy: only once the form is done.
    EXPECT_EQ(Read(1).FW2Box14Desc3.Str(), "PARKING") << "stored before the list";
}

}  // namespace
}  // namespace ww
