#pragma once

#include <QDialog>

#include "reports/output/report_engine.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace ww {

// The output dialog of every printout: destination (preview, printer or file), copies,
// collate, two-sided printing and the printer's own setup, each offered as the engine allows.
// In preview mode (printing from the preview) the destination is the printer.
class OutputOptionsDialog : public QDialog {
    Q_OBJECT
public:
    OutputOptionsDialog(const ReportEngineSettings& settings, const PrintJobSettings& job,
                        bool previewMode, QWidget* parent = nullptr);

    Destination ChosenDestination() const;
    PrintJobSettings ChosenJob() const;

private:
    void ShowPrinterName();
    void PrinterSetup();

    PrintJobSettings job_;
    QRadioButton* preview_;
    QRadioButton* printer_;
    QRadioButton* file_;
    QLabel* printerName_;
    QSpinBox* copies_;
    QCheckBox* collate_;
    QCheckBox* duplex_;
};

}  // namespace ww
