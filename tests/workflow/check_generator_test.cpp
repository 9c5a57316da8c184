#include "workflow/check_generator.h"

#include <gtest/gtest.h>

#include <functional>

#include "workflow_fixture.h"

namespace ww {
namespace {

using test::WorkflowClient;

CheckGeneratorFields ValidFields() {
    CheckGeneratorFields f;
    f.GenerateChk = true;
    f.BankName = "First Bank";
    f.BankAddress1 = "1 Main St";
    f.BankAddress2 = "Trenton, NJ 08601";
    f.BankFraction = "55-1234/2120";
    f.BankRtn = "123456780";
    f.AccountNum = "1234d5678";
    f.StartChkNum = "1001";
    f.CheckPosition = 1;
    f.ChkNumPos = 2;
    f.PrintStub = true;
    return f;
}

TEST(CheckGeneratorFields, OpeningShowsUnknownPositionsAsTheFirstButton) {
    struct Case {
        std::uint8_t checkPosition;
        std::int32_t chkNumPos;
        int shownPosition, shownNumberPosition;
    } const cases[] = {
        {0, 1, 0, 1}, {1, 2, 1, 2}, {2, 0, 2, 1}, {3, 7, 0, 1}, {255, -2, 0, 1},
    };
    for (const Case& c : cases) {
        CompanyRec company{};
        company.CheckPosition = c.checkPosition;
        company.ChkNumPos = c.chkNumPos;
        const CheckGeneratorFields f = CheckGeneratorFieldsOf(company);
        EXPECT_EQ(f.CheckPosition, c.shownPosition) << int(c.checkPosition);
        EXPECT_EQ(f.ChkNumPos, c.shownNumberPosition) << c.chkNumPos;
        EXPECT_EQ(f.StartChkNum, "0");
    }
}

// Each row spoils its field and every field checked after it, so only the right order of the
// checks gives the row's message.
TEST(CheckGeneratorFields, TheChecksRunInOrderAndTheFirstFailureNamesItsField) {
    using F = CheckGeneratorFields;
    const std::vector<std::function<void(F&)>> spoil = {
        [](F& f) { f.BankName = "   "; },
        [](F& f) { f.BankAddress1 = ""; },
        [](F& f) { f.BankAddress2 = " "; },
        [](F& f) { f.BankFraction = ""; },
        [](F& f) { f.BankRtn = "123456789"; },
        [](F& f) { f.AccountNum = "  "; },
        [](F& f) { f.StartChkNum = ""; },
        [](F& f) { f.ChkNumPos = 0; },
        [](F& f) { f.CheckPosition = -1; },
    };
    const FieldError expected[] = {
        {"BankName", "The Bank's name is missing"},
        {"BankAddress1", "The Bank's address is missing"},
        {"BankAddress2", "The Bank's city, state and Zip Code are missing"},
        {"BankFraction", "The Bank's fraction number is missing"},
        {"BankRtn", "The Bank's Routing Transit Number is invalid"},
        {"AccountNum", "The Bank account number is missing"},
        {"StartChkNum", "The starting check number is invalid"},
        {"", "The check number print position has not been checked"},
        {"", "The check position on page has not been checked"},
    };
    for (std::size_t i = 0; i < spoil.size(); ++i) {
        F f = ValidFields();
        for (std::size_t j = i; j < spoil.size(); ++j) spoil[j](f);
        const FieldCheck error = CheckCheckGenerator(f);
        ASSERT_TRUE(error) << i;
        EXPECT_EQ(error->field, expected[i].field) << i;
        EXPECT_EQ(error->message, expected[i].message) << i;
    }
    EXPECT_FALSE(CheckCheckGenerator(ValidFields()));
}

TEST(CheckGeneratorFields, RoutingNumbersAndStartingCheckNumbers) {
    struct Case {
        const char* rtn;
        const char* startChkNum;
        const char* message;  // nullptr: accepted
    } const cases[] = {
        {"123456780", "1001", nullptr},
        {"123456789", "1001", "The Bank's Routing Transit Number is invalid"},
        {"12345678", "1001", "The Bank's Routing Transit Number is invalid"},
        {"523456788", "1001", "The Bank's Routing Transit Number is invalid"},
        {"", "1001", "The Bank's Routing Transit Number is invalid"},
        {"123456780", "0", "The starting check number is invalid"},
        {"123456780", "000000", "The starting check number is invalid"},
        {"123456780", "000123", nullptr},
    };
    for (const Case& c : cases) {
        CheckGeneratorFields f = ValidFields();
        f.BankRtn = c.rtn;
        f.StartChkNum = c.startChkNum;
        const FieldCheck error = CheckCheckGenerator(f);
        if (c.message) {
            ASSERT_TRUE(error) << c.rtn << " " << c.startChkNum;
            EXPECT_EQ(error->message, c.message);
        } else {
            EXPECT_FALSE(error) << c.rtn << " " << c.startChkNum;
        }
    }
}

TEST(CheckGeneratorFields, StoringCutsTextsAndReadsTheCheckNumberFromItsDigits) {
    CompanyRec c{};
    CheckGeneratorFields f = ValidFields();
    f.GenerateChk = false;
    f.BankName = std::string(45, 'B');
    f.StartChkNum = "000123";
    StoreCheckGenerator(f, c);
    EXPECT_TRUE(c.GenerateChk);
    EXPECT_EQ(c.BankName.Str(), std::string(40, 'B'));
    EXPECT_EQ(c.StartChkNum, 123);
    EXPECT_EQ(c.CheckPosition, 1);
    EXPECT_EQ(c.ChkNumPos, 2);
    EXPECT_TRUE(c.PrintStub);
    EXPECT_EQ(c.BankRtn.Str(), "123456780");
    EXPECT_EQ(c.AccountNum.Str(), "1234d5678");
    EXPECT_EQ(c.BankFraction.Str(), "55-1234/2120");
    EXPECT_EQ(CheckGeneratorFieldsOf(c).StartChkNum, "123");
}

class CheckGeneratorSetupTest : public WorkflowClient {
protected:
    // The company record as saved in the client's file.
    CompanyRec Saved() {
        const CompanyRec inMemory = dm.Company;
        dm.RSCompany.FirstRec();
        const CompanyRec saved = dm.Company;
        dm.Company = inMemory;
        return saved;
    }
};

TEST_F(CheckGeneratorSetupTest, ProcessSavesThenAChangeTakesTestAwayAndClosingKeepsTheSaved) {
    CheckGeneratorSetup setup(dm);
    EXPECT_FALSE(setup.DataEnabled());
    EXPECT_FALSE(setup.TestEnabled());
    EXPECT_STREQ(setup.CloseCaption(), "&Cancel");

    setup.ActivationClicked(true);
    EXPECT_TRUE(setup.DataEnabled());
    setup.Fields = ValidFields();
    EXPECT_FALSE(setup.Process());
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_TRUE(setup.TestEnabled());
    EXPECT_STREQ(setup.CloseCaption(), "&Done");
    const CompanyRec saved = Saved();
    EXPECT_TRUE(saved.GenerateChk);
    EXPECT_EQ(saved.BankName.Str(), "First Bank");
    EXPECT_EQ(saved.StartChkNum, 1001);

    setup.Fields.BankName = "Second Bank";
    setup.Changed();
    EXPECT_FALSE(setup.TestEnabled());
    EXPECT_STREQ(setup.CloseCaption(), "&Cancel");
    setup.Close();
    EXPECT_EQ(Saved().BankName.Str(), "First Bank");
    EXPECT_TRUE(Saved().GenerateChk);
    EXPECT_EQ(dm.Company.BankName.Str(), "First Bank");
}

TEST_F(CheckGeneratorSetupTest, AFailedProcessShowsItsMessageAndStoresNothing) {
    const CompanyRec before = Saved();
    CheckGeneratorSetup setup(dm);
    setup.ActivationClicked(true);
    setup.Fields = ValidFields();
    setup.Fields.BankRtn = "523456788";
    const FieldCheck error = setup.Process();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->field, "BankRtn");
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"The Bank's Routing Transit Number is invalid"});
    EXPECT_FALSE(setup.TestEnabled());
    EXPECT_EQ(Saved().BankName.Str(), before.BankName.Str());
    EXPECT_FALSE(Saved().GenerateChk);
    EXPECT_FALSE(dm.Company.GenerateChk);
}

TEST_F(CheckGeneratorSetupTest, ClosingWithTheBoxCheckedButNotProcessedStoresNothing) {
    CheckGeneratorSetup setup(dm);
    setup.ActivationClicked(true);
    setup.Fields = ValidFields();
    setup.Changed();
    setup.Close();
    EXPECT_FALSE(Saved().GenerateChk);
    EXPECT_EQ(Saved().BankName.Str(), "");
    EXPECT_FALSE(dm.Company.GenerateChk);
}

TEST_F(CheckGeneratorSetupTest, ClearingTheBoxAndClosingSwitchesOffButKeepsTheBankData) {
    {
        CheckGeneratorSetup setup(dm);
        setup.ActivationClicked(true);
        setup.Fields = ValidFields();
        ASSERT_FALSE(setup.Process());
        // Clicking the box again after Process: the caption returns to Cancel.
        setup.ActivationClicked(false);
        EXPECT_FALSE(setup.TestEnabled());
        EXPECT_STREQ(setup.CloseCaption(), "&Cancel");
        EXPECT_FALSE(setup.DataEnabled());
        setup.Close();
    }
    const CompanyRec saved = Saved();
    EXPECT_FALSE(saved.GenerateChk);
    EXPECT_EQ(saved.BankName.Str(), "First Bank");
    EXPECT_EQ(saved.AccountNum.Str(), "1234d5678");

    CheckGeneratorSetup reopened(dm);
    EXPECT_FALSE(reopened.DataEnabled());
    EXPECT_EQ(reopened.Fields.BankName, "First Bank");
    EXPECT_EQ(reopened.Fields.StartChkNum, "1001");
    EXPECT_EQ(reopened.Fields.CheckPosition, 1);
    EXPECT_EQ(reopened.Fields.ChkNumPos, 2);
}

}  // namespace
}  // namespace ww
