#include "workflow/check_setup.h"

#include <gtest/gtest.h>

#include "check_fixture.h"
#include "workflow/check_generator_test_print.h"

namespace ww {
namespace {

using test::CaughtPrintouts;
using test::HasText;
using test::PageText;
using test::TextOn;
using test::TextsOf;

class CheckSetupTest : public test::CheckClient {};

TEST(CheckLayoutComplete, NeedsPayeeDateAmountsAndAStubPositionWhenTheStubPrints) {
    CheckLayoutValues full;
    for (double& v : full.values) v = 1;
    EXPECT_TRUE(CheckLayoutComplete(full));
    // Each required value on its own makes the layout incomplete; the address block may be
    // left out.
    for (int i = 0; i < 12; ++i) {
        CheckLayoutValues layout = full;
        layout.values[i] = 0;
        const bool required = i < 2 || i >= 6;
        EXPECT_EQ(CheckLayoutComplete(layout), !required) << i;
    }
    CheckLayoutValues noStub = full;
    noStub.values[12] = 0;
    EXPECT_TRUE(CheckLayoutComplete(noStub));
    noStub.printStub = true;
    EXPECT_FALSE(CheckLayoutComplete(noStub));
    noStub.values[12] = 1;
    noStub.values[13] = 0;
    EXPECT_FALSE(CheckLayoutComplete(noStub));
}

TEST_F(CheckSetupTest, ProcessStoresACompleteLayoutAndRefusesAnIncompleteOne) {
    CheckPrintingSetup setup(dm);
    EXPECT_FALSE(setup.TestEnabled());
    EXPECT_FALSE(setup.Processed());
    setup.Layout.values = {1.1, 1.5, 0, 0, 0, 0, 6.0, 0.8, 6.4, 1.5, 0.5, 0};
    EXPECT_FALSE(setup.Process());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Unable to process. One or more of the~"
                                                         "required data entry fields is "
                                                         "incomplete."});
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);
    EXPECT_FALSE(setup.TestEnabled());
    EXPECT_EQ(dm.Company.CheckLayout(1), 0);

    setup.Layout.values[11] = 1.9;
    setup.Layout.printStub = true;
    setup.Layout.values[12] = 0.2;
    setup.Layout.values[13] = 3.7;
    EXPECT_TRUE(setup.Process());
    EXPECT_TRUE(setup.TestEnabled());
    EXPECT_TRUE(setup.Processed());
    dm.Company = CompanyRec{};
    dm.RSCompany.FirstRec();  // read back from the file
    EXPECT_EQ(dm.Company.CheckLayout(1), 1.1);
    EXPECT_EQ(dm.Company.CheckLayout(12), 1.9);
    EXPECT_TRUE(dm.Company.PrintStub);
    EXPECT_EQ(dm.Company.vpCheckStub, 0.2);
    EXPECT_EQ(dm.Company.hpCheckStub, 3.7);
    EXPECT_TRUE(CheckPrintingSetup(dm).TestEnabled());

    // A later failure takes "&Test" and "&Done" away again and keeps the stored layout.
    setup.Layout.values[0] = 0;
    EXPECT_FALSE(setup.Process());
    EXPECT_FALSE(setup.TestEnabled());
    EXPECT_FALSE(setup.Processed());
    EXPECT_EQ(dm.Company.CheckLayout(1), 1.1);
}

TEST_F(CheckSetupTest, GridAndTestPrints) {
    PreprintedLayout(true);
    CaughtPrintouts output;
    CheckPrintingSetup setup(dm);
    ASSERT_TRUE(setup.PrintGrid());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{
                  "This procedure will print a grid on your blank check complete with~vertical "
                  "and horizontal print positions.  This will make it easier to~complete the "
                  "Check Printing setup form."});
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Information);
    ASSERT_EQ(output.documents.size(), 1u);
    EXPECT_EQ(output.settings[0].previewTitle, "Printer Grid Preview");
    EXPECT_EQ(TextsOf(output.documents[0], 1).size(), 1u);
    EXPECT_TRUE(HasText(output.documents[0], 1, "[PrinterGrid]"));

    ASSERT_TRUE(setup.PrintTest());
    const ReportDocument& d = output.documents.at(1);
    EXPECT_EQ(output.settings[1].previewTitle, "Check Test Preview");
    EXPECT_TRUE(HasText(d, 1, "[PrinterGrid]"));
    std::vector<std::tuple<std::string, double, double>> samples;
    for (const PageText& t : TextsOf(d, 1))
        if (t.font == FontSpec{"Arial", 10, true}) samples.emplace_back(t.text, t.x, t.y);
    EXPECT_EQ(samples, (std::vector<std::tuple<std::string, double, double>>{
                           {"JOHN SMITH", 1.1, 1.5},
                           {"JOHN SMITH", 1.2, 2.2},
                           {"100 JONES ST", 1.2, 2.4},
                           {"CITY, STATE, ZIP", 1.2, 2.4 + 0.1667},
                           {"01/01/2016", 6.0, 0.8},
                           {"***1,234.56***", 6.4, 1.5},
                           {"***ONE THOUSAND TWO HUNDRED THIRTY FOUR AND 56/00***", 0.5, 1.9}}));
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "Status/Deps.").y, 3.7 + 0.36);
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "XXX-XX-9999").x, 1.45);
    int boxes = 0;
    for (const DrawOp& op : d.PageOps(1)) {
        if (op.kind != OpKind::Rectangle) continue;
        ++boxes;
        EXPECT_DOUBLE_EQ(op.x1, 0.5);
        EXPECT_DOUBLE_EQ(op.y1, 3.7 + 0.0625);
        EXPECT_DOUBLE_EQ(op.x2, 8.0);
        EXPECT_DOUBLE_EQ(op.y2, 3.7 + 2.8775);
    }
    EXPECT_EQ(boxes, 1);

    // Without the name and address positions and the stub, only the required items print.
    dm.Company.CheckLayout(3) = 0;
    dm.Company.CheckLayout(6) = 0;
    dm.Company.PrintStub = false;
    ASSERT_TRUE(setup.PrintTest());
    const ReportDocument& bare = output.documents.at(2);
    EXPECT_EQ(TextsOf(bare, 1).size(), 5u);  // the grid's own text and four samples
    EXPECT_FALSE(HasText(bare, 1, "100 JONES ST"));
}

TEST_F(CheckSetupTest, GeneratorTestPrintsTheSampleCheckInTheChosenThird) {
    Generator(2, 2);
    dm.Company.PrintStub = true;
    dm.Company.TradeName = "Acme";
    CaughtPrintouts output;
    ASSERT_TRUE(PrintCheckGeneratorTest(dm));
    const ReportEngineSettings& s = output.settings.at(0);
    EXPECT_EQ(s.setupTitle, "Check Test Setup");
    EXPECT_EQ(s.statusTitle, "Check Test Status");
    EXPECT_EQ(s.previewTitle, "Check Test Preview");
    EXPECT_EQ(s.jobTitle, "Check Test Report");
    EXPECT_EQ(s.generatingFormat, "Generating page %p");
    EXPECT_EQ(s.printingFormat, "Printing page %p");
    EXPECT_TRUE(s.previewMaximized);

    const ReportDocument& d = output.documents.at(0);
    ASSERT_EQ(d.PageCount(), 1);
    const double f = 7.0;
    EXPECT_TRUE(HasText(d, 1, "[CheckBottom]"));
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "1234").y, f + 0.75);
    const PageText name = TextOn(d, 1, "ACME TOOLS");
    EXPECT_EQ(name.font, (FontSpec{"Arial", 10, true}));
    EXPECT_DOUBLE_EQ(name.y, f + 0.63);
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "ACME").y, f + 0.80);  // trade name
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "12 MAIN ST STE 4").y, f + 0.97);
    const PageText micr = TextOn(d, 1, "t123456780t 0012d345 1234o");
    EXPECT_EQ(micr.font, (FontSpec{"MICR", 10}));
    EXPECT_DOUBLE_EQ(micr.x, 2.8);
    EXPECT_DOUBLE_EQ(micr.y, f + 3.33);
    const struct {
        const char* text;
        double x, y;
    } items[] = {
        {"JAMES SMITH", 1.0, f + 2.17},
        {"123 ANY ST", 1.0, f + 2.33},
        {"ANY CITY, ANY STATE 12345", 1.0, f + 2.33 + 0.1667},
        {"01/01/2016", 6.1, f + 0.75},
        {"***1,234.56***", 6.3, f + 1.4},
        {"***ONE THOUSAND TWO HUNDRED THIRTY FOUR AND 56/100 DOLLARS***", 0.3, f + 1.83},
    };
    for (const auto& item : items) {
        const PageText t = TextOn(d, 1, item.text);
        EXPECT_EQ(t.font, (FontSpec{"Arial", 10})) << item.text;
        EXPECT_DOUBLE_EQ(t.x, item.x) << item.text;
        EXPECT_DOUBLE_EQ(t.y, item.y) << item.text;
    }
    // The stub of a check at the bottom lies above it, with its form but no rows or totals.
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "Company Name:").y, 3.72);
    EXPECT_DOUBLE_EQ(TextOn(d, 1, "Staus/Deps.").y, 3.72 + 0.36);
    EXPECT_TRUE(HasText(d, 1, "Year-To-Date"));
    EXPECT_FALSE(HasText(d, 1, "Gross Pay This Period"));

    int dashed = 0;
    for (const DrawOp& op : d.PageOps(1)) {
        if (op.kind != OpKind::Line || d.PenOf(op).style != PenStyle::Dash) continue;
        EXPECT_DOUBLE_EQ(op.x1, 0.25);
        EXPECT_DOUBLE_EQ(op.x2, 8.25);
        EXPECT_DOUBLE_EQ(op.y1, 3.5 * ++dashed);
    }
    EXPECT_EQ(dashed, 3);

    // Without the stub, none of it prints.
    dm.Company.PrintStub = false;
    ReportDocument plain;
    BuildCheckGeneratorTest(plain, dm);
    EXPECT_FALSE(HasText(plain, 1, "Company Name:"));
    EXPECT_FALSE(HasText(plain, 1, "Year-To-Date"));
}

}  // namespace
}  // namespace ww
