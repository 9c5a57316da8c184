#pragma once

#include <QPointer>
#include <QWidget>
#include <filesystem>

#include "reports/output/report_engine.h"

namespace ww {

// Runs printouts in the desktop program: the output dialog, then the preview, the printer or
// a file. Reports whose engines keep the document in a file go through the temporary report
// file, which the preview then reads.
class QtReportOutput : public ReportOutputHandler {
public:
    QtReportOutput(std::filesystem::path reportFile, QWidget* parent)
        : reportFile_(std::move(reportFile)), parent_(parent) {}
    bool Run(ReportEngine& engine) override;

private:
    void SaveToFile(const ReportDocument& document);

    std::filesystem::path reportFile_;
    QPointer<QWidget> parent_;
};

}  // namespace ww
