#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

#include "forms_ui_fixture.h"
#include "common/dates.h"
#include "common/settings_store.h"
#include "controls/dollar_edit.h"
#include "forms/federal/form_w3/form_w3.h"
#include "forms/federal/ssa_forms/ui/ssa_forms_window.h"
#include "platform/report_printer.h"

namespace ww {
namespace {

// Keeps what would have gone to the printer.
class RecordingPrinter : public PrinterPort {
public:
    bool HasPrinters() const override { return true; }
    bool CanMakeCopies(const PrintJobSettings&) const override { return true; }
    void Send(const ReportDocument& document, const PrintJobSettings& job,
              const std::string& jobTitle) override {
        documents.push_back(document);
        jobs.push_back(job);
        titles.push_back(jobTitle);
    }
    std::vector<ReportDocument> documents;
    std::vector<PrintJobSettings> jobs;
    std::vector<std::string> titles;
};

class SsaFormsWindowTest : public test::FormsUiClient {
protected:
    void SetUp() override {
        test::FormsUiClient::SetUp();
        for (const char* name : {"Cruz", "Ames", "Bell"}) {
            EmployeeRec e = AtAThousand(name);
            e.FedEarnings.Ytd = 1000;
            AddEmployee(e);
        }
    }

    // The window with the print dialog answered: the printer chosen, or cancelled.
    std::unique_ptr<TFrmSSAForms> Window(bool choosePrinter = true) {
        auto window = std::make_unique<TFrmSSAForms>(dm, settings, true, nullptr, &printer);
        window->AskPrinter = [this, choosePrinter](PrintJobSettings& job) {
            ++printDialogs;
            offeredPrinter = job.printerName;
            job.printerName = "Red forms";
            return choosePrinter;
        };
        return window;
    }

    MemorySettingsStore settings;
    RecordingPrinter printer;
    int printDialogs = 0;
    std::string offeredPrinter;  // the printer the print dialog started from
};

// The offsets come from the settings and go back whenever the window closes, though none was
// used for printing and the only one set is negative.
TEST_F(SsaFormsWindowTest, OffsetsAreReadOnOpenAndKeptOnEveryClose) {
    settings.Write("SSAInfo", "W2VO", "0.25");
    settings.Write("SSAInfo", "W3HO", "-0.125");
    {
        TFrmSSAForms window(dm, settings, true);
        EXPECT_EQ(window.windowTitle(), "Social Security Administration Forms ");
        window.adjustSize();
        EXPECT_LE(window.width(), 1280);
        EXPECT_LE(window.height(), 990);
        EXPECT_DOUBLE_EQ(Child<TDollarEdit>(window, "EdtW2VO")->Value(), 0.25);
        EXPECT_DOUBLE_EQ(Child<TDollarEdit>(window, "EdtW3HO")->Value(), -0.125);
        Child<TDollarEdit>(window, "EdtW2VO")->SetValue(-0.5);
        Child<TDollarEdit>(window, "EdtW2HO")->SetValue(-1.000001);
        window.reject();
    }
    EXPECT_EQ(LoadSsaOffsets(settings), (SsaOffsets{-0.5, -1.000001, 0, -0.125}));
}

TEST_F(SsaFormsWindowTest, PrintingIsOffWhileAPayrollAwaitsPosting) {
    TFrmSSAForms window(dm, settings, false);
    EXPECT_FALSE(Child<QPushButton>(window, "BtnW2")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(window, "BtnW3")->isEnabled());
    EXPECT_EQ(Child<QPushButton>(window, "BtnW2")->text(), "Form W-&2");
    EXPECT_EQ(Child<QPushButton>(window, "BtnW3")->text(), "Form W-&3");
}

// The print dialog first (starting from the stored printer setup), then the notice of sheets; the sheets are those of the layout, with
// the offsets on the screen. Cancel at either step prints nothing.
TEST_F(SsaFormsWindowTest, FormW2AsksForThePrinterAndTheSheetsThenPrints) {
    settings.Write("Printer", "Name", "Office laser");
    auto window = Window();
    Child<TDollarEdit>(*window, "EdtW2VO")->SetValue(0.1);
    Child<TDollarEdit>(*window, "EdtW2HO")->SetValue(-0.2);
    messages.Answer(MsgResult::Cancel);
    QTest::mouseClick(Child<QPushButton>(*window, "BtnW2"), Qt::LeftButton);
    EXPECT_EQ(messages.LastText(),
              "Make sure your printer is loaded with~2 sheets of Form W-2 SSA copy.");
    EXPECT_TRUE(printer.documents.empty());

    messages.Answer(MsgResult::OK);
    QTest::mouseClick(Child<QPushButton>(*window, "BtnW2"), Qt::LeftButton);
    EXPECT_EQ(printDialogs, 2);
    EXPECT_EQ(offeredPrinter, "Office laser") << "the dialog starts from the printer setup";
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0], SsaW2Sheets(dm, 0.1, -0.2));
    EXPECT_EQ(printer.jobs[0].printerName, "Red forms");
    EXPECT_EQ(printer.titles[0], "SSA Form W-2");

    auto cancelled = Window(false);
    messages.Clear();
    QTest::mouseClick(Child<QPushButton>(*cancelled, "BtnW2"), Qt::LeftButton);
    EXPECT_TRUE(messages.Texts().empty()) << "no notice after the print dialog's Cancel";
    EXPECT_EQ(printer.documents.size(), 1u);
}

// Form W-3 checks the kinds of payer and employer before anything else, then prints the
// recomputed totals.
TEST_F(SsaFormsWindowTest, FormW3ChecksTheKindsThenPrintsTheTotals) {
    auto window = Window();
    QTest::mouseClick(Child<QPushButton>(*window, "BtnW3"), Qt::LeftButton);
    EXPECT_EQ(messages.LastText(),
              "Unable to print Form W-3.~The Kind of Payer box has not been checked.");
    EXPECT_EQ(printDialogs, 0);
    dm.Company.FW3Boxes(fw3::kFirstPayer) = true;
    QTest::mouseClick(Child<QPushButton>(*window, "BtnW3"), Qt::LeftButton);
    EXPECT_EQ(messages.LastText(),
              "Unable to print Form W-3.~The Kind of Employer box has not been checked.");
    EXPECT_EQ(printDialogs, 0);

    dm.Company.FW3Boxes(fw3::kNoneApply) = true;
    dm.Company.FW3Totals(1) = 5;  // stale: the print adds the W-2s up again
    messages.Answer(MsgResult::OK);
    Child<TDollarEdit>(*window, "EdtW3VO")->SetValue(-0.3);
    QTest::mouseClick(Child<QPushButton>(*window, "BtnW3"), Qt::LeftButton);
    EXPECT_EQ(messages.LastText(), kSsaW3LoadNotice);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.titles[0], "Form W-3");
    std::vector<std::string> texts;
    for (const DrawOp& op : printer.documents[0].PageOps(1))
        texts.emplace_back(printer.documents[0].TextOf(op));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3000.00"), texts.end()) << "box 1 summed";
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "5.00"), texts.end());
    const FormW3 w3(dm);
    EXPECT_EQ(printer.documents[0], SsaW3Sheet(w3.Page(FormCopy::Filing, TodayText()), -0.3, 0));
}

}  // namespace
}  // namespace ww
