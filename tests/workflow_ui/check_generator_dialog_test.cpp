#include "workflow/ui/check_generator_dialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "controls/filter_edit.h"
#include "reports/output/report_engine.h"
#include "reports/output/template_project.h"
#include "workflow_widget_test.h"

namespace ww {
namespace {

class CheckGeneratorDialogTest : public test::WorkflowWidgetTest {
protected:
    static TFilterEdit* Field(QWidget& dialog, const char* name) {
        return dialog.findChild<TFilterEdit*>(name);
    }
    static QPushButton* Button(QWidget& dialog, const char* name) {
        return dialog.findChild<QPushButton*>(name);
    }

    // Types the bank data of a valid setup; the starting check number as given.
    static void FillIn(QWidget& dialog, const char* startChkNum) {
        const std::pair<const char*, const char*> values[] = {
            {"BankName", "First Bank"},        {"BankAddress1", "1 Main St"},
            {"BankAddress2", "Trenton, NJ"},   {"BankFraction", "55-1234/2120"},
            {"BankRtn", "123456780"},          {"AccountNum", "1234D5678"},
            {"StartChkNum", startChkNum}};
        for (const auto& [name, value] : values) {
            TFilterEdit* field = Field(dialog, name);
            field->clear();
            QTest::keyClicks(field, value);
        }
    }

    CompanyRec Saved() {
        dm.Company = CompanyRec{};
        dm.RSCompany.FirstRec();
        return dm.Company;
    }
};

TEST_F(CheckGeneratorDialogTest, OpensWithTheStoredSettingsAndTheDataOffWhileTheBoxIsClear) {
    dm.Company.BankName = "Kept Bank";
    dm.Company.StartChkNum = 0;
    dm.Company.CheckPosition = 2;
    dm.Company.ChkNumPos = 9;
    CheckGeneratorDialog dialog(dm, QString());
    EXPECT_EQ(dialog.windowTitle(), "Payroll Check Generator Setup");
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("GenerateChk")->isChecked());
    EXPECT_EQ(Field(dialog, "BankName")->text(), "Kept Bank");
    EXPECT_FALSE(Field(dialog, "BankName")->isEnabled());
    EXPECT_EQ(Field(dialog, "StartChkNum")->text(), "0");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("CheckPosition2")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("ChkNumPos1")->isChecked());
    EXPECT_FALSE(dialog.findChild<QRadioButton*>("ChkNumPos1")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("PrintStub")->isEnabled());
    EXPECT_FALSE(Button(dialog, "BtnProcess")->isEnabled());
    EXPECT_FALSE(Button(dialog, "BtnTest")->isEnabled());
    EXPECT_EQ(Button(dialog, "BtnCancel")->text(), "&Cancel");
    EXPECT_EQ(Button(dialog, "BtnHelp")->toolTip(), "Form Help");
}

TEST_F(CheckGeneratorDialogTest, ProcessThenTypingTakesTestAwayAndEscapeKeepsTheProcessed) {
    CheckGeneratorDialog dialog(dm, QString());
    ShowActive(dialog);
    dialog.findChild<QCheckBox*>("GenerateChk")->click();
    ASSERT_TRUE(Field(dialog, "BankName")->isEnabled());
    FillIn(dialog, "000123");
    dialog.findChild<QRadioButton*>("CheckPosition1")->click();
    Button(dialog, "BtnProcess")->click();
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_TRUE(Button(dialog, "BtnTest")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Button(dialog, "BtnTest"));
    EXPECT_EQ(Button(dialog, "BtnCancel")->text(), "&Done");

    QTest::keyClicks(Field(dialog, "BankName"), "x");
    EXPECT_FALSE(Button(dialog, "BtnTest")->isEnabled());
    EXPECT_EQ(Button(dialog, "BtnCancel")->text(), "&Cancel");
    QTest::keyClick(Field(dialog, "BankName"), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());

    const CompanyRec saved = Saved();
    EXPECT_TRUE(saved.GenerateChk);
    EXPECT_EQ(saved.BankName.Str(), "First Bank");
    EXPECT_EQ(saved.AccountNum.Str(), "1234D5678");
    EXPECT_EQ(saved.StartChkNum, 123);
    EXPECT_EQ(saved.CheckPosition, 1);
}

TEST_F(CheckGeneratorDialogTest, AFailedCheckShowsItsMessageAndFocusesItsField) {
    CheckGeneratorDialog dialog(dm, QString());
    ShowActive(dialog);
    dialog.findChild<QCheckBox*>("GenerateChk")->click();
    FillIn(dialog, "0");
    Button(dialog, "BtnProcess")->click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"The starting check number is invalid"});
    EXPECT_EQ(QApplication::focusWidget(), Field(dialog, "StartChkNum"));
    EXPECT_FALSE(Button(dialog, "BtnTest")->isEnabled());
    dialog.close();
    EXPECT_FALSE(Saved().GenerateChk);
}

TEST_F(CheckGeneratorDialogTest, FilteredFieldsRefuseOtherKeys) {
    CheckGeneratorDialog dialog(dm, QString());
    ShowActive(dialog);
    dialog.findChild<QCheckBox*>("GenerateChk")->click();
    const struct {
        const char* field;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"BankFraction", "55-12a34/2120x", "55-1234/2120"},
        {"BankRtn", "1234-5678099", "123456780"},
        {"AccountNum", "12d3D4-5e", "12d3D45"},
        {"StartChkNum", "12a3456789", "123456"},
    };
    for (const auto& c : cases) {
        Field(dialog, c.field)->clear();
        QTest::keyClicks(Field(dialog, c.field), c.typed);
        EXPECT_EQ(Field(dialog, c.field)->text(), c.kept) << c.field;
    }
    dialog.close();
}

TEST_F(CheckGeneratorDialogTest, ClearingTheBoxAndClosingSwitchesTheGeneratorOff) {
    dm.Company.GenerateChk = true;
    dm.Company.BankName = "Kept Bank";
    dm.RSCompany.PostRec();
    CheckGeneratorDialog dialog(dm, QString());
    ShowActive(dialog);
    dialog.findChild<QCheckBox*>("GenerateChk")->click();
    EXPECT_FALSE(Field(dialog, "BankName")->isEnabled());
    Button(dialog, "BtnCancel")->click();
    EXPECT_FALSE(dialog.isVisible());
    const CompanyRec saved = Saved();
    EXPECT_FALSE(saved.GenerateChk);
    EXPECT_EQ(saved.BankName.Str(), "Kept Bank");
}

// The Test button prints the sample check through the report output.
class CapturedOutput : public ReportOutputHandler {
public:
    CapturedOutput() { SetReportOutputHandler(this); }
    ~CapturedOutput() override { SetReportOutputHandler(nullptr); }
    bool Run(ReportEngine& engine) override {
        title = engine.settings.previewTitle;
        document = engine.Generate();
        return true;
    }
    std::string title;
    ReportDocument document;
};

TEST_F(CheckGeneratorDialogTest, TestPrintsTheSampleCheckWithTheStoredSettings) {
    std::filesystem::copy(std::filesystem::path(WW_SOURCE_DIR) / "data/templates",
                          TemplateFolder(folders.home));
    CapturedOutput output;
    CheckGeneratorDialog dialog(dm, QString());
    ShowActive(dialog);
    dialog.findChild<QCheckBox*>("GenerateChk")->click();
    FillIn(dialog, "1001");
    Button(dialog, "BtnProcess")->click();
    Button(dialog, "BtnTest")->click();
    EXPECT_TRUE(messages.Texts().empty()) << messages.LastText();
    EXPECT_EQ(output.title, "Check Test Preview");
    bool micrLine = false;
    for (const DrawOp& op : output.document.PageOps(1))
        if (op.kind == OpKind::Text && output.document.FontOf(op).family == "MICR" &&
            output.document.TextOf(op) == "t123456780t 1234d5678o")
            micrLine = true;
    EXPECT_TRUE(micrLine);
    dialog.close();
}

}  // namespace
}  // namespace ww
