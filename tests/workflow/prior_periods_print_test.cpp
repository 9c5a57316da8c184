#include "workflow/prior_periods_print.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/scripted_messages.h"

namespace ww {
namespace {

struct Printed {
    std::string text;
    double x, y;
    TextAlign align;
    bool bold;
};

std::vector<Printed> Texts(const ReportDocument& doc) {
    std::vector<Printed> out;
    for (const DrawOp& op : doc.PageOps(1))
        if (op.kind == OpKind::Text)
            out.push_back(
                {std::string(doc.TextOf(op)), op.x1, op.y1, op.align, doc.FontOf(op).bold});
    return out;
}

std::optional<Printed> Find(const std::vector<Printed>& texts, std::string_view text) {
    for (const Printed& p : texts)
        if (p.text == text) return p;
    return std::nullopt;
}

const HistLine* LineNamed(std::string_view name) {
    for (const HistLine& l : HistLines())
        if (l.name == name) return &l;
    return nullptr;
}

// A sheet like the Prior Payroll Periods window's, with a few lines of each block.
HistSheet Sheet() {
    HistSheet s;
    s.title = "Prior Payroll Periods";
    s.heading = "Earnings Statement";
    s.header = {{"CompanyName", 0, 0, "", "Acme", true},
                {"PayDate", 1, 2, "Pay Date:", "01/10/2020"},
                {"EmployeeNum", 5, 0, "Employee Number:", "007"},
                {"RegularRate", 8, 1, "Rate:", "10.000000"}};
    s.lines = {{LineNamed("Wages"), "Regular Earnings", "800.00"},
               {LineNamed("GrossWages"), "Gross Pay", "800.00"},
               {LineNamed("FederalTax"), "Federal Income Tax", "80.00"},
               {LineNamed("TotalLib"), "Total Liabilities", "40.00"},
               {LineNamed("HoursPaid"), "Regular Hours Paid", "40.00"}};
    return s;
}

TEST(HistSheetPageTest, WindowTextsAtTheirPlaces) {
    ReportDocument doc;
    doc.SetOrientation(Orientation::Landscape);
    DrawHistSheet(doc, Sheet());
    ASSERT_EQ(doc.PageCount(), 1);
    const auto texts = Texts(doc);

    const auto heading = Find(texts, "Earnings Statement");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->align, TextAlign::Center);
    EXPECT_DOUBLE_EQ(heading->x, 5.5) << "centred across the landscape page";

    // Header: labels and values on one baseline, a value right of its label, lines downwards.
    const auto label = Find(texts, "Pay Date:");
    const auto date = Find(texts, "01/10/2020");
    ASSERT_TRUE(label && date);
    EXPECT_EQ(label->y, date->y);
    EXPECT_GT(date->x, label->x);
    const auto company = Find(texts, "Acme");
    const auto number = Find(texts, "007");
    ASSERT_TRUE(company && number);
    EXPECT_TRUE(company->bold);
    EXPECT_LT(company->y, label->y);
    EXPECT_GT(number->y, label->y);
    EXPECT_LT(company->x, label->x) << "company block left, period block right";

    // Blocks left to right; captions left, values right-aligned on the caption's line; the
    // totals in bold below the items.
    const auto wages = Find(texts, "Regular Earnings");
    const auto federal = Find(texts, "Federal Income Tax");
    const auto liability = Find(texts, "Total Liabilities");
    const auto hours = Find(texts, "Regular Hours Paid");
    ASSERT_TRUE(wages && federal && liability && hours);
    EXPECT_LT(wages->x, federal->x);
    EXPECT_LT(federal->x, liability->x);
    EXPECT_LT(liability->x, hours->x);
    EXPECT_GT(wages->y, number->y) << "values below the header";
    const auto gross = Find(texts, "Gross Pay");
    ASSERT_TRUE(gross);
    EXPECT_TRUE(gross->bold);
    EXPECT_FALSE(wages->bold);
    EXPECT_GT(gross->y, wages->y);
    for (const Printed& p : texts) {
        if (p.text != "800.00") continue;
        EXPECT_EQ(p.align, TextAlign::Right);
        EXPECT_GT(p.x, wages->x);
        EXPECT_TRUE(p.y == wages->y || p.y == gross->y) << p.y;
    }
    for (const char* title :
         {"Earnings", "Taxes and Deductions", "Employer Liabilities", "Other Payroll Information"})
        EXPECT_TRUE(Find(texts, title)) << title;

    for (const Printed& p : texts) {
        EXPECT_GE(p.x, 0.5) << p.text;
        EXPECT_LE(p.x, 10.5) << p.text;
        EXPECT_LE(p.y, 8.0) << p.text;
    }
}

// Catches the output instead of showing it.
class CapturedOutput : public ReportOutputHandler {
public:
    CapturedOutput() { SetReportOutputHandler(this); }
    ~CapturedOutput() override { SetReportOutputHandler(nullptr); }
    bool Run(ReportEngine& engine) override {
        settings = engine.settings;
        document = engine.Generate();
        ++runs;
        return true;
    }
    int runs = 0;
    ReportEngineSettings settings;
    ReportDocument document;
};

TEST(HistSheetPrintTest, AsksForThePrinterAndPrintsLandscape) {
    test::ScriptedMessages messages;
    CapturedOutput output;
    messages.Answer(MsgResult::Cancel);
    EXPECT_FALSE(PrintHistSheet(Sheet()));
    EXPECT_EQ(output.runs, 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.LastText(), "Make sure your printer is on line and loaded with paper.");
    EXPECT_EQ(messages.Shown()[0].buttons, MsgButtons::OKCancel);

    messages.Answer(MsgResult::OK);
    EXPECT_TRUE(PrintHistSheet(Sheet()));
    ASSERT_EQ(output.runs, 1);
    EXPECT_EQ(output.settings.previewTitle, "Prior Payroll Periods Preview");
    EXPECT_EQ(output.settings.setupTitle, "Prior Payroll Periods Setup");
    EXPECT_EQ(output.settings.jobTitle, "Prior Payroll Periods");
    EXPECT_EQ(output.settings.defaultDestination, Destination::Printer);
    EXPECT_EQ(output.document.GetOrientation(), Orientation::Landscape);
    EXPECT_TRUE(Find(Texts(output.document), "Federal Income Tax"));
}

}  // namespace
}  // namespace ww
