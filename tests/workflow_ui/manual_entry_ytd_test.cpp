#include <QPushButton>
#include <QToolButton>

#include "controls/rs_navigator.h"
#include "reports/output/report_engine.h"
#include "support/printed_texts.h"
#include "workflow/ui/manual_entry_window.h"
#include "workflow/workflow_fixture.h"
#include "workflow_widget_test.h"

namespace ww {
namespace {

class CapturingOutput : public ReportOutputHandler {
public:
    CapturingOutput() { SetReportOutputHandler(this); }
    ~CapturingOutput() override { SetReportOutputHandler(nullptr); }
    bool Run(ReportEngine& engine) override {
        document = engine.Generate();
        return true;
    }
    ReportDocument document;
};

// Ann has no posted year yet; Cy has.
class ManualEntryYtdTest : public test::WorkflowWidgetTest {
protected:
    void SetUp() override {
        WorkflowWidgetTest::SetUp();
        dm.RSEmployee.SetCurrentRecord(1);
        dm.Employee = test::HourlyEmployee("Ann", 1, 10);
        dm.RSEmployee.PostRec();
        EmployeeRec cy = test::HourlyEmployee("Cy", 1, 10);
        cy.Wages.Ytd = 300;
        cy.GrossWages.Ytd = 300;
        dm.RSEmployee.NewRec();
        dm.Employee = cy;
        dm.RSEmployee.PostRec();
        dm.RSEmployee.SetCurrentRecord(1);
        dm.RSEmployee.GetRec();
        dm.Company.PayDateFrom = "03/01/2020";
        dm.Company.PayDateTo = "03/07/2020";
        dm.Company.PayDate = "03/09/2020";
        dm.RSCompany.PostRec();
    }
};

TEST_F(ManualEntryYtdTest, TheButtonPrintsTheYearOfTheEmployeeShown) {
    CapturingOutput output;
    ManualEntryWindow window(dm, QString());
    ShowActive(window);
    auto* ytd = window.findChild<QPushButton*>("BtnYTD");
    ASSERT_TRUE(ytd);
    EXPECT_EQ(window.windowTitle(), "Employee Manual Entry - Ann");
    EXPECT_FALSE(ytd->isEnabled()) << "nothing posted for Ann";

    QTest::mouseClick(window.findChild<TRSNavigator*>()->Button(nbNext), Qt::LeftButton);
    ASSERT_EQ(window.windowTitle(), "Employee Manual Entry - Cy");
    ASSERT_TRUE(ytd->isEnabled());
    QTest::mouseClick(ytd, Qt::LeftButton);
    const auto texts = test::PrintedTexts(output.document);
    EXPECT_EQ(test::Occurrences(texts, "Of Employee Cy").size(), 1u);
    EXPECT_EQ(test::Occurrences(texts, "As of February 29, 2020").size(), 1u);
    EXPECT_EQ(test::Occurrences(texts, "300.00").size(), 3u) << "wages, total earnings, net";
}

}  // namespace
}  // namespace ww
