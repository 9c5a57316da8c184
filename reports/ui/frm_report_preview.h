#pragma once

#include <QDialog>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/report_printer.h"
#include "reports/output/preview_model.h"
#include "reports/output/report_document.h"
#include "reports/output/report_engine.h"

class QAction;
class QLabel;
class QScrollArea;

namespace ww {

class ReportPageView;

// The report preview: shows one page at a time and from there prints, saves a snapshot,
// exports PDF or HTML and opens other snapshots.
class TFrmReportPreview : public QDialog {
    Q_OBJECT
public:
    enum class Command {
        Open,
        Save,
        Print,
        First,
        Previous,
        Next,
        Last,
        ExportPdf,
        ExportHtml,
        ZoomIn,
        ZoomOut,
        FitWidth,
        FitPage,
        ActualSize,
        Exit
    };

    explicit TFrmReportPreview(QWidget* parent = nullptr);
    ~TFrmReportPreview() override;

    // Takes the engine's titles, options and preview settings; printing uses and updates `job`.
    void LinkEngine(const ReportEngineSettings& settings, PrintJobSettings* job);
    void SetDocument(ReportDocument document);
    // Throws WwError and keeps the document shown when the file cannot be read.
    void LoadFile(const std::filesystem::path& path);

    QAction* ActionFor(Command command) const { return actions_.at(command); }
    const PreviewModel& Model() const { return model_; }
    const ReportDocument& Document() const { return document_; }
    QString StatusText() const;
    QScrollArea* View() const { return scroll_; }

    void OpenReport();
    void SaveReport();
    void PrintReport();
    void ExportPdf();
    void ExportHtml();

protected:
    // File names are asked through these; an empty name means the user cancelled.
    virtual QString ChooseOpenFile();
    virtual QString ChooseSaveFile(const QString& title, const QString& filter,
                                   const QString& suffix);
    // The output dialog in preview mode; false when the user cancelled.
    virtual bool ConfirmPrint(PrintJobSettings& job);
    virtual PrinterPort& Printer() { return systemPrinter_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddCommand(Command command, const QString& text, const QString& hint,
                        const QList<QKeySequence>& keys, int icon);
    bool ScrollKey(int key, Qt::KeyboardModifiers modifiers);
    void ScrollVertical(double delta);
    void GoTo(int page);
    void Zoom(double zoom);
    void Render();
    void Refresh();
    template <typename Write>
    void Export(const QString& title, const QString& filter, const QString& suffix, Write write);

    ReportDocument document_;
    PreviewModel model_;
    ReportEngineSettings settings_;
    PrintJobSettings ownJob_;
    PrintJobSettings* job_ = &ownJob_;
    SystemPrinter systemPrinter_;
    int shadowDepth_ = 0;
    std::map<Command, QAction*> actions_;
    QScrollArea* scroll_;
    ReportPageView* page_;
    QLabel* status_;
    QLabel* zoom_;  // the zoom in per cent, beside the status line
};

}  // namespace ww
