#include <gtest/gtest.h>

#include "calc/company_screen.h"
#include "calc_fixture.h"

namespace ww::test {
namespace {

// A company that passes every check.
void FillCompany(CompanyRec& c) {
    c.Name = "Harbor Lights LLC";
    c.Address = "12 Front Street";
    c.City = "Trenton";
    c.State = "NJ";
    c.ZipCode = "08601";
    c.PhoneNumber = "609-555-0100";
    c.FederalID = "12-3456789";
    c.FourCharID = "HARB";
}

class CompanyScreenTest : public CalcClient {
protected:
    CompanyScreen screen{dm};

    void SetUp() override {
        CalcClient::SetUp();
        FillCompany(dm.Company);
        screen.Open();
    }
    std::string FirstFailure() {
        const FieldCheck error = screen.Check();
        return error ? error->field + ": " + error->message : "";
    }
};

TEST_F(CompanyScreenTest, ChecksInOrderWithTheirMessages) {
    struct Case {
        std::function<void(CompanyRec&)> change;
        const char* failure;
    };
    const Case cases[] = {
        {[](CompanyRec& c) { c.Name = " "; }, "Name: Company name is missing"},
        {[](CompanyRec& c) { c.Address = ""; }, "Address: Address is missing"},
        {[](CompanyRec& c) { c.City = ""; }, "City: City name is missing"},
        {[](CompanyRec& c) { c.State = ""; }, "State: State name is missing"},
        {[](CompanyRec& c) { c.ZipCode = "0860"; }, "ZipCode: Zip code is invalid"},
        {[](CompanyRec& c) { c.ZipCode = "08601-12"; }, "ZipCode: Zip code is invalid"},
        {[](CompanyRec& c) { c.PhoneNumber = "609-555-010"; },
         "PhoneNumber: Telephone number is invalid"},
        {[](CompanyRec& c) { c.FederalID = "07-3456789"; },
         "FederalID: Federal I.D. number is invalid"},
        {[](CompanyRec& c) { c.EmailAddress = "pay@harbor"; },
         "EmailAddress: E-mail address is invalid"},
        {[](CompanyRec& c) { c.EmailAddress = "harbor.com"; },
         "EmailAddress: E-mail address is invalid"},
        {[](CompanyRec& c) { c.FourCharID = " "; },
         "FourCharID: Four character I.D. is missing~Press F1 for help on this field"},
        {[](CompanyRec& c) { c.ForeignAdr = true; },
         "ForeignCountry: Foreign country name is missing"},
        {[](CompanyRec& c) {
             c.ForeignAdr = true;
             c.ForeignCountry = "Canada";
         },
         "ForeignProvCo: Foreign county/province name is missing"},
        {[](CompanyRec& c) {
             c.ForeignAdr = true;
             c.ForeignCountry = "Canada";
             c.ForeignProvCo = "Ontario";
         },
         "ForeignZipCode: Foreign postal code is missing"},
        {[](CompanyRec& c) { c.DirDeposit = true; }, "AccountID: Company Account I.D. is missing"},
        {[](CompanyRec& c) { c.Designee = true; }, "DesigneeName: Designee name is missing"},
        {[](CompanyRec& c) {
             c.Designee = true;
             c.DesigneeName = "Pat Doe";
         },
         "DesigneePhone: Designee phone number is invalid"},
        {[](CompanyRec& c) {
             c.Designee = true;
             c.DesigneeName = "Pat Doe";
             c.DesigneePhone = "609-555-0101";
             c.DesigneePIN = "1234";
         },
         "DesigneePIN: Designee PIN is invalid"},
        {[](CompanyRec& c) { c.SignerName = "Ann Ray"; }, "SignerTitle: Signer title is missing"},
        {[](CompanyRec& c) { c.SignForm = true; }, "SignerName: Signer name is missing."},
        {[](CompanyRec& c) { c.DisbMaxWage(1) = 100; }, "StateID: State I.D. number is missing"},
        // The first failure wins.
        {[](CompanyRec& c) {
             c.Name = "";
             c.PhoneNumber = "";
         },
         "Name: Company name is missing"},
    };
    EXPECT_EQ(FirstFailure(), "");
    const CompanyRec good = dm.Company;
    for (const Case& c : cases) {
        dm.Company = good;
        c.change(dm.Company);
        EXPECT_EQ(FirstFailure(), c.failure);
    }
}

TEST_F(CompanyScreenTest, ForeignAddressNeedsNoStateOrZipAndBlankEmailPasses) {
    CompanyRec& c = dm.Company;
    c.State = "";
    c.ZipCode = "";
    c.ForeignAdr = true;
    c.ForeignCountry = "Canada";
    c.ForeignProvCo = "Ontario";
    c.ForeignZipCode = "M5V 2T6";
    c.DesigneePIN = "123";  // not asked for without a designee
    EXPECT_EQ(FirstFailure(), "");
}

TEST_F(CompanyScreenTest, StateNavigatorChecksTheStateIdAndStopsAtTheEnds) {
    CompanyRec& c = dm.Company;
    EXPECT_FALSE(screen.ButtonEnabled(nbFirst));
    EXPECT_FALSE(screen.ButtonEnabled(nbPrior));
    EXPECT_TRUE(screen.ButtonEnabled(nbNext));
    EXPECT_TRUE(screen.ButtonEnabled(nbList));

    c.UnempTaxRate(1) = 1.0;
    FieldCheck error = screen.Move(nbNext, [] { return -1; });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "The state I.D. number is missing");
    EXPECT_EQ(error->field, "StateID");
    EXPECT_EQ(c.CurrentState, 1);
    ASSERT_TRUE(screen.Check());
    EXPECT_EQ(screen.Check()->message, "State I.D. number is missing");

    c.StateID(1) = "AK-1";
    EXPECT_FALSE(screen.Move(nbLast, [] { return -1; }));
    EXPECT_EQ(c.CurrentState, 54);
    EXPECT_FALSE(screen.ButtonEnabled(nbNext));
    EXPECT_FALSE(screen.ButtonEnabled(nbLast));
    screen.Move(nbNext, [] { return -1; });
    EXPECT_EQ(c.CurrentState, 54);

    screen.Move(nbList, [] { return -1; });
    EXPECT_EQ(c.CurrentState, 54);
    EXPECT_FALSE(screen.NJCommandVisible());
    screen.Move(nbList, [] { return 32; });
    EXPECT_EQ(c.CurrentState, 33);
    EXPECT_EQ(screen.CurrentStateCode(), "NJ");
    EXPECT_TRUE(screen.NJCommandVisible());
    EXPECT_EQ(screen.StatePaymentAddress(" "), kNJFilingSite);
    EXPECT_EQ(screen.StatePaymentAddress("https://tax.example"), "https://tax.example");
    screen.Move(nbPrior, [] { return -1; });
    EXPECT_EQ(c.CurrentState, 32);
    EXPECT_EQ(screen.StatePaymentAddress(""), "");
}

TEST_F(CompanyScreenTest, OpeningFocus) {
    EXPECT_EQ(screen.OpeningFocus(), "UnempMaxWage");
    dm.Company.UnempMaxWage(1) = 34100;
    dm.Company.StateID(1) = "AK-1";
    EXPECT_EQ(screen.OpeningFocus(), "");
    dm.Company.FourCharID = "";
    EXPECT_EQ(screen.OpeningFocus(), "TradeName");
}

TEST_F(CompanyScreenTest, ClosingWritesTheRecordAndRecomputesEveryEmployeeWithTips) {
    // Two employees with wages and tips in all four columns.
    for (int record = 1; record <= 2; ++record) {
        if (record == 2) dm.RSEmployee.NewRec();
        for (PeriodColumn col :
             {PeriodColumn::Cur, PeriodColumn::Mtd, PeriodColumn::Qtd, PeriodColumn::Ytd}) {
            dm.Employee.Wages[col] = 1000.0 * record;
            dm.Employee.Tips[col] = 50.0;
            dm.Employee.FederalTax[col] = 100.0;
        }
        RecomputeTotals(dm.Employee, PeriodColumn::Cur, false);
        dm.RSEmployee.PostRec();
    }
    dm.RSEmployee.FirstRec();

    dm.Company.IncludeTips = true;
    dm.Company.CurrentState = 33;
    EXPECT_FALSE(screen.Close());
    EXPECT_EQ(dm.Company.CityStateZip.Str(), "Trenton NJ 08601");
    EXPECT_EQ(dm.CompanyCityLine, "Trenton NJ 08601");
    EXPECT_EQ(dm.RSEmployee.CurrentRecord(), 1);

    dm.RSCompany.FirstRec();
    EXPECT_TRUE(dm.Company.IncludeTips);
    EXPECT_EQ(dm.Company.CurrentState, 33);
    for (int record = 1; record <= 2; ++record) {
        dm.RSEmployee.SetCurrentRecord(record);
        dm.RSEmployee.GetRec();
        for (PeriodColumn col :
             {PeriodColumn::Cur, PeriodColumn::Mtd, PeriodColumn::Qtd, PeriodColumn::Ytd}) {
            EXPECT_DOUBLE_EQ(dm.Employee.GrossWages[col], 1000.0 * record + 50);
            EXPECT_DOUBLE_EQ(dm.Employee.NetPay[col], 1000.0 * record + 50 - 100);
        }
    }
}

TEST_F(CompanyScreenTest, FailedCloseWritesNothing) {
    dm.Company.IncludeTips = true;
    dm.Company.Name = "";
    const FieldCheck error = screen.Close();
    ASSERT_TRUE(error);
    dm.RSCompany.FirstRec();
    EXPECT_FALSE(dm.Company.IncludeTips);
    EXPECT_EQ(dm.Company.Name.Str(), "X");
}

TEST(CompanySecondLineTest, ForeignAddressUsesCountryProvinceAndPostalCode) {
    CompanyRec c{};
    c.City = "Toronto";
    c.ForeignAdr = true;
    c.ForeignCountry = "Canada";
    c.ForeignProvCo = "Ontario";
    c.ForeignZipCode = "M5V 2T6";
    EXPECT_EQ(CompanySecondLine(c), "Canada Ontario M5V 2T6");
}

}  // namespace
}  // namespace ww::test
