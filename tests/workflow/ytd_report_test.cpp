#include "workflow/ytd_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/output/report_engine.h"
#include "support/printed_texts.h"
#include "workflow_fixture.h"

namespace ww {
namespace {

using Lines = std::vector<std::string>;

class CapturingOutput : public ReportOutputHandler {
public:
    CapturingOutput() { SetReportOutputHandler(this); }
    ~CapturingOutput() override { SetReportOutputHandler(nullptr); }
    bool Run(ReportEngine& engine) override {
        document = engine.Generate();
        settings = engine.settings;
        return true;
    }
    ReportDocument document;
    ReportEngineSettings settings;
};

std::vector<Lines> LinesOf(const ReportDocument& document) {
    return test::LinesOf(test::PrintedTexts(document), 1);
}

// Ann's posted year with derived totals that no longer match their items (as after a manual
// correction), and this period's pay that the report must not count.
class YtdReportTest : public test::WorkflowClient {
protected:
    void SetUp() override {
        WorkflowClient::SetUp();
        dm.Company.Name = "Acme Tools";
        dm.Company.TradeName = "Acme";
        dm.Company.UserDeduct2 = "Uniforms";
        EmployeeRec e = test::HourlyEmployee("Ann Lee", 1, 10);
        e.StateName = "NJ";
        e.CityName = "NWK";
        e.OtherRateDesc = "Piecework";
        e.Wages = {400, 1000, 1000, 1000};
        e.OtherTimePay.Ytd = 120;
        e.FederalTax = {40, 100, 100, 100};
        e.FICATax.Ytd = 69.44;
        e.CityTax.Ytd = 11.2;
        e.UserDeduct2.Ytd = 15;
        e.FICALib.Ytd = 69.44;
        e.HoursPaid.Ytd = 100;
        e.OtherTimePaid.Ytd = 2.5;
        e.FedEarnings.Ytd = 1120;
        e.GrossWages = {400, 0, 0, 0};  // stale
        e.TotalDeduct.Ytd = 7;
        e.NetPay.Ytd = 7;
        AddEmployee(e);
        Activate("01/15/2020", "01/21/2020", "01/24/2020");
    }
};

TEST_F(YtdReportTest, RecomputesTheYearThenListsItsPostedAmounts) {
    CapturingOutput output;
    ASSERT_TRUE(PrintYtdReport(dm));

    // The derived totals of month, quarter and year follow their items; this period stays.
    const EmployeeRec& e = dm.Employee;
    EXPECT_DOUBLE_EQ(e.GrossWages.Ytd, 1120);
    EXPECT_DOUBLE_EQ(e.GrossWages.Mtd, 1000);
    EXPECT_DOUBLE_EQ(e.GrossWages.Cur, 400);
    EXPECT_NEAR(e.TotalDeduct.Ytd, 195.64, 1e-9);
    EXPECT_NEAR(e.NetPay.Ytd, 924.36, 1e-9);
    EXPECT_DOUBLE_EQ(e.TotalLib.Ytd, 69.44);

    EXPECT_EQ(output.settings.previewTitle, "Year-to-Date Payroll Report Preview");
    EXPECT_EQ(output.settings.jobTitle, "Year-to-Date Payroll Report");
    EXPECT_EQ(output.document.PageCount(), 1);
    const std::vector<Lines> expected = {
        {"Acme Tools Acme"},
        {"Year-to-Date Payroll Report"},
        {"Of Employee Ann Lee"},
        {"As of January 14, 2020"},
        {"Earnings:"},
        {"Regular wages", "1,000.00"},
        {"Piecework", "120.00"},
        {"Total earnings", "1,120.00"},
        {"Deductions:"},
        {"F.I.C.A. tax", "69.44"},
        {"Federal income tax", "100.00"},
        {"NWK city income tax", "11.20"},
        {"Uniforms", "15.00"},
        {"Total deductions", "195.64"},
        {"Net amount paid", "924.36"},
        {"Employer tax liabilities:"},
        {"F.I.C.A. Tax", "69.44"},
        {"Total employer liabilities", "69.44"},
        {"Other:"},
        {"Hours paid", "100.000000"},
        {"Piecework paid", "2.500000"},
        {"Federal taxable earnings", "1,120.00"},
    };
    EXPECT_EQ(LinesOf(output.document), expected);

    const auto texts = test::PrintedTexts(output.document);
    const auto at = [&](const char* text) { return test::Occurrences(texts, text).at(0); };
    EXPECT_EQ(at("Acme Tools Acme").font, (FontSpec{"Arial", 14, true}));
    EXPECT_EQ(at("Year-to-Date Payroll Report").font, (FontSpec{"Arial", 12, true}));
    EXPECT_NEAR(at("As of January 14, 2020").y, 0.5 + 3 * 0.17, 1e-9);
    EXPECT_NEAR(at("Earnings:").y, 1.01 + 0.5, 1e-9);
    EXPECT_NEAR(at("Regular wages").y, 1.51 + 0.17, 1e-9);
    EXPECT_NEAR(at("Deductions:").y, 1.51 + 3 * 0.17 + 0.33, 1e-9);
    EXPECT_DOUBLE_EQ(at("Regular wages").x, 2.5);
    EXPECT_DOUBLE_EQ(at("Total earnings").x, 2.0);
    EXPECT_DOUBLE_EQ(at("1,120.00").x, 6.5);
    EXPECT_EQ(at("1,120.00").align, TextAlign::Right);
}

TEST(YtdReportDate, TheDayBeforeThePayPeriod) {
    const std::pair<const char*, const char*> cases[] = {
        {"01/15/2020", "As of January 14, 2020"},
        {"01/01/2020", "As of December 31, 2019"},
        {"03/01/2020", "As of February 29, 2020"},
    };
    for (const auto& [from, expected] : cases) {
        CompanyRec company{};
        company.PayDateFrom = from;
        EmployeeRec employee{};
        ReportDocument document;
        DrawYtdReport(document, company, employee);
        EXPECT_EQ(LinesOf(document).at(3), (Lines{expected})) << from;
    }
}

TEST(YtdReportEmpty, BeforeAnythingIsPostedOnlyTitlesAndZeroTotals) {
    CompanyRec company{};
    company.Name = "Acme";
    company.PayDateFrom = "01/08/2020";
    EmployeeRec employee{};
    employee.FullName = "Bo";
    employee.Salaried = true;
    employee.Wages.Cur = 500;  // this period: not part of the report
    employee.GrossWages.Cur = 500;
    ReportDocument document;
    DrawYtdReport(document, company, employee);
    const std::vector<Lines> lines = LinesOf(document);
    const std::vector<Lines> body(lines.begin() + 4, lines.end());
    EXPECT_EQ(body, (std::vector<Lines>{{"Earnings:"},
                                        {"Total earnings", "0.00"},
                                        {"Deductions:"},
                                        {"Total deductions", "0.00"},
                                        {"Net amount paid", "0.00"},
                                        {"Employer tax liabilities:"},
                                        {"Total employer liabilities", "0.00"},
                                        {"Other:"}}));
}

}  // namespace
}  // namespace ww
