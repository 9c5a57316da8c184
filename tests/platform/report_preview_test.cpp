#include "reports/ui/frm_report_preview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <deque>

#include "platform/report_image.h"
#include "reports/output/report_snapshot.h"
#include "support/file_bytes.h"
#include "support/sample_report.h"
#include "support/scripted_messages.h"
#include "support/temp_dir.h"

namespace ww {
namespace {

using Command = TFrmReportPreview::Command;

struct CountingPrinter : PrinterPort {
    bool HasPrinters() const override { return true; }
    bool CanMakeCopies(const PrintJobSettings&) const override { return false; }
    void Send(const ReportDocument&, const PrintJobSettings& job, const std::string&) override {
        jobs.push_back(job.copies);
    }
    std::vector<int> jobs;
};

// The preview with its file dialogs, print dialog and printer answered by the test.
class ScriptedPreview : public TFrmReportPreview {
public:
    std::deque<QString> fileNames;
    std::vector<QString> dialogTitles;
    bool printConfirmed = true;
    int printCopies = 1;
    int confirmations = 0;
    CountingPrinter printer;

protected:
    QString ChooseOpenFile() override { return Next("Open"); }
    QString ChooseSaveFile(const QString& title, const QString& filter, const QString&) override {
        return Next(title + " | " + filter);
    }
    bool ConfirmPrint(PrintJobSettings& job) override {
        ++confirmations;
        job.copies = printCopies;
        return printConfirmed;
    }
    PrinterPort& Printer() override { return printer; }

private:
    QString Next(const QString& title) {
        dialogTitles.push_back(title);
        if (fileNames.empty()) return {};
        QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

class ReportPreview : public ::testing::Test {
protected:
    void SetUp() override {
        preview.resize(900, 700);
        preview.SetDocument(test::SampleReport());
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
        preview.View()->setFocus();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(preview.View(), key, modifiers);
    }
    QScrollBar* VBar() { return preview.View()->verticalScrollBar(); }
    bool Enabled(Command c) { return preview.ActionFor(c)->isEnabled(); }

    ScriptedPreview preview;
};

TEST_F(ReportPreview, CommandsCarryTheirHintsAndKeys) {
    const struct {
        Command command;
        const char* hint;
        const char* key;
    } cases[] = {
        {Command::Open, "Open Another Report (Ctrl+O)", "Ctrl+O"},
        {Command::Save, "Save Report (Ctrl+S)", "Ctrl+S"},
        {Command::Print, "Print Report (Ctrl+P)", "Ctrl+P"},
        {Command::First, "Move to First Page (Alt+F)", "Alt+F"},
        {Command::Previous, "Move to Previous Page (Alt+P)", "Alt+P"},
        {Command::Next, "Move to Next Page (Alt+N)", "Alt+N"},
        {Command::Last, "Move to Last Page (Alt+L)", "Alt+L"},
        {Command::ExportPdf, "Export to PDF (Ctrl+D)", "Ctrl+D"},
        {Command::ExportHtml, "Export to HTML (Ctrl+H)", "Ctrl+H"},
        {Command::ZoomIn, "Zoom In (+)", "+"},
        {Command::ZoomOut, "Zoom Out (-)", "-"},
        {Command::FitWidth, "Zoom to Fit Page Width (Ctrl+W)", "Ctrl+W"},
        {Command::FitPage, "Zoom to Fit Page (Ctrl+F)", "Ctrl+F"},
        {Command::ActualSize, "Zoom to Actual Size (Ctrl+A)", "Ctrl+A"},
        {Command::Exit, "Exit Preview Screen", "Esc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(preview.ActionFor(c.command)->toolTip().toStdString(), c.hint);
        EXPECT_EQ(preview.ActionFor(c.command)->shortcut().toString().toStdString(), c.key)
            << c.hint;
    }
    EXPECT_EQ(preview.ActionFor(Command::ActualSize)->text(), "100%");
    EXPECT_EQ(preview.windowTitle(), "Report Preview");
}

TEST_F(ReportPreview, PageKeysMoveAndTheStatusLineAndButtonsFollow) {
    EXPECT_EQ(preview.StatusText(), " Page 1 of 3");
    EXPECT_FALSE(Enabled(Command::First));
    EXPECT_FALSE(Enabled(Command::Previous));
    EXPECT_TRUE(Enabled(Command::Next));
    Key(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(preview.StatusText(), " Page 2 of 3");
    EXPECT_TRUE(Enabled(Command::Previous));
    Key(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(preview.StatusText(), " Page 3 of 3");
    EXPECT_FALSE(Enabled(Command::Next));
    EXPECT_FALSE(Enabled(Command::Last));
    Key(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(preview.StatusText(), " Page 2 of 3");
    Key(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(preview.StatusText(), " Page 1 of 3");
}

TEST_F(ReportPreview, ZoomKeysStepAndFit) {
    auto* zoom = preview.findChild<QLabel*>("ZoomLabel");
    ASSERT_NE(zoom, nullptr);
    EXPECT_DOUBLE_EQ(preview.Model().Zoom(), 85);
    EXPECT_EQ(zoom->text(), "85%");
    Key(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(preview.Model().Zoom(), 95);
    EXPECT_EQ(zoom->text(), "95%");
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(preview.Model().Zoom(), 75);
    EXPECT_EQ(zoom->text(), "75%");
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(preview.Model().Zoom(), 100);
    EXPECT_EQ(zoom->text(), "100%");
    // The page and a margin of 2.5 % of its width all round; no shadow.
    const int dpi = preview.logicalDpiX();
    EXPECT_EQ(preview.View()->widget()->height(), 11 * dpi + 2 * qRound(8.5 * dpi * 0.025));
    Key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_NEAR(preview.View()->widget()->width(), preview.View()->viewport()->width(), 2);
    Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_LE(preview.View()->widget()->height(), preview.View()->viewport()->height() + 2);
}

TEST_F(ReportPreview, ScrollingPastThePageTurnsIt) {
    Key(Qt::Key_A, Qt::ControlModifier);  // 100 %: taller than the view
    ASSERT_GT(VBar()->maximum(), 0);
    Key(Qt::Key_End);
    EXPECT_EQ(VBar()->value(), VBar()->maximum());
    Key(Qt::Key_PageDown);
    EXPECT_EQ(preview.StatusText(), " Page 2 of 3");
    EXPECT_EQ(VBar()->value(), 0);
    Key(Qt::Key_Up);
    EXPECT_EQ(preview.StatusText(), " Page 1 of 3");
    EXPECT_EQ(VBar()->value(), VBar()->maximum());
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(VBar()->value(), 0);
    Key(Qt::Key_Down);
    EXPECT_EQ(VBar()->value(), VBar()->singleStep());

    // The wheel: one step, and the next page once the bottom is reached.
    QWidget* viewport = preview.View()->viewport();
    const auto wheel = [&](int dy) {
        QWheelEvent event(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    wheel(-120);
    EXPECT_EQ(VBar()->value(), 2 * VBar()->singleStep());
    VBar()->setValue(VBar()->maximum());
    wheel(-120);
    EXPECT_EQ(preview.StatusText(), " Page 2 of 3");
    wheel(120);
    EXPECT_EQ(preview.StatusText(), " Page 1 of 3");

    const int width = preview.View()->viewport()->width();
    Key(Qt::Key_W, Qt::ControlModifier);
    Key(Qt::Key_Plus);
    Key(Qt::Key_Plus);  // wider than the view
    QScrollBar* h = preview.View()->horizontalScrollBar();
    ASSERT_GT(h->maximum(), h->singleStep());
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(h->value(), h->singleStep());
    Key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(h->value(), 0);
    Key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(h->value(), std::min(h->maximum(), width));
}

TEST_F(ReportPreview, ShowsThePageAsTheRendererDrawsIt) {
    Key(Qt::Key_A, Qt::ControlModifier);
    const double dpi = preview.logicalDpiX();
    const QImage expected = RenderReportPage(preview.Document(), 1, dpi);
    const QImage shown =
        preview.View()->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int margin = qRound(expected.width() * 0.025);
    EXPECT_EQ(shown.copy(margin, margin, expected.width(), expected.height()), expected);
}

TEST_F(ReportPreview, SavedSnapshotReopensWithTheSamePagesAndNamesTheFile) {
    test::TempDir dir;
    const QString file = QString::fromStdString((dir / "payroll.ndr").string());
    preview.fileNames = {file};
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(preview.dialogTitles,
              std::vector<QString>{"Save to Snapshot Document | Snapshot Document (*.ndr)"});

    ScriptedPreview other;
    other.fileNames = {file};
    other.OpenReport();
    EXPECT_EQ(other.Document(), test::SampleReport());
    EXPECT_EQ(other.windowTitle(), "Wagewright 2020 - " + file);
    EXPECT_EQ(other.StatusText(), " Page 1 of 3");
}

TEST_F(ReportPreview, ADamagedSnapshotIsReportedAndChangesNothing) {
    test::ScriptedMessages messages;
    test::TempDir dir;
    std::string bytes = SnapshotBytes(test::SampleReport());
    bytes[bytes.size() - 3] ^= 1;
    test::WriteFileBytes(dir / "bad.ndr", bytes);
    Key(Qt::Key_N, Qt::AltModifier);
    ReportDocument other;
    other.PrintLeft("only page", 1, 1);
    preview.SetDocument(other);
    preview.fileNames = {QString::fromStdString((dir / "bad.ndr").string())};
    preview.OpenReport();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"Unable to open the report~" + (dir / "bad.ndr").string() +
                                       "~The snapshot is damaged."});
    EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Error);
    EXPECT_EQ(preview.Document(), other);
    EXPECT_EQ(preview.windowTitle(), "Report Preview");
}

TEST_F(ReportPreview, ExportsGoWhereTheUserSays) {
    test::TempDir dir;
    preview.fileNames = {QString::fromStdString((dir / "r.pdf").string()),
                         QString::fromStdString((dir / "r.html").string())};
    Key(Qt::Key_D, Qt::ControlModifier);
    Key(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(preview.dialogTitles,
              (std::vector<QString>{"Save to PDF Document | Adobe Portable Document (*.pdf)",
                                    "Save to HTML Document | Web Document (*.html)"}));
    EXPECT_EQ(test::ReadFileBytes(dir / "r.pdf").substr(0, 5), "%PDF-");
    EXPECT_NE(test::ReadFileBytes(dir / "r.html").find("Payroll Summary"), std::string::npos);
}

TEST_F(ReportPreview, TheEnginesOptionsDecideWhatIsOffered) {
    ReportEngineSettings s = EngineSettingsFor(ReportOutput::FormW2Employee);
    s.allowSave = false;
    s.allowPrint = false;
    s.previewMaximized = false;
    PrintJobSettings job;
    preview.LinkEngine(s, &job);
    EXPECT_EQ(preview.windowTitle(), "Employee Form W-2 Preview");
    EXPECT_DOUBLE_EQ(preview.Model().Zoom(), 120);
    EXPECT_FALSE(Enabled(Command::Save));
    EXPECT_FALSE(Enabled(Command::Print));
    EXPECT_FALSE(Enabled(Command::ExportPdf));
    EXPECT_FALSE(Enabled(Command::ExportHtml));
    EXPECT_TRUE(Enabled(Command::ZoomIn));
    Key(Qt::Key_S, Qt::ControlModifier);
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(preview.dialogTitles.empty());
    EXPECT_EQ(preview.confirmations, 0);
}

TEST_F(ReportPreview, PrintingSendsEachCopyToAPrinterThatCannotMakeCopies) {
    ReportEngineSettings s = EngineSettingsFor(ReportOutput::TaxLiability);
    s.previewMaximized = false;
    PrintJobSettings job;
    preview.LinkEngine(s, &job);
    preview.printCopies = 3;
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(preview.confirmations, 1);
    EXPECT_EQ(preview.printer.jobs, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(job.copies, 3);  // the dialog's choice stays with the engine

    preview.printConfirmed = false;
    preview.PrintReport();
    EXPECT_EQ(preview.printer.jobs.size(), 3u);

    s.allowPreviewSetup = false;
    preview.LinkEngine(s, &job);
    preview.PrintReport();
    EXPECT_EQ(preview.confirmations, 2);
    EXPECT_EQ(preview.printer.jobs.size(), 6u);
}

}  // namespace
}  // namespace ww
