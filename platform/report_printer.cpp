#include "platform/report_printer.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "common/errors.h"
#include "common/message.h"
#include "platform/report_painter.h"

namespace ww {
namespace {

std::unique_ptr<QPrinter> PrinterFor(const PrintJobSettings& job) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!job.printerName.empty()) printer->setPrinterName(QString::fromStdString(job.printerName));
    return printer;
}

}  // namespace

bool PrintReport(const ReportDocument& document, const PrintJobSettings& job,
                 const std::string& jobTitle, PrinterPort& printer) {
    if (!printer.HasPrinters()) {
        ShowMessage("No printers are defined, aborting print job.", kAppTitle, MsgIcon::Error);
        return false;
    }
    const int copies = std::max(1, job.copies);
    if (copies == 1 || printer.CanMakeCopies(job)) {
        printer.Send(document, job, jobTitle);
        return true;
    }
    PrintJobSettings single = job;
    single.copies = 1;
    for (int i = 0; i < copies; ++i) printer.Send(document, single, jobTitle);
    return true;
}

bool SystemPrinter::HasPrinters() const {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool SystemPrinter::CanMakeCopies(const PrintJobSettings& job) const {
    return PrinterFor(job)->supportsMultipleCopies();
}

void SystemPrinter::Send(const ReportDocument& document, const PrintJobSettings& job,
                         const std::string& jobTitle) {
    const auto printer = PrinterFor(job);
    printer->setDocName(QString::fromStdString(jobTitle));
    printer->setCopyCount(std::max(1, job.copies));
    printer->setCollateCopies(job.collate);
    printer->setDuplex(job.duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    printer->setFullPage(true);
    const QPageSize paper(
        QSizeF(document.GetContent().paperWidth, document.GetContent().paperHeight),
        QPageSize::Inch);
    printer->setPageLayout(QPageLayout(paper,
                                       document.GetOrientation() == Orientation::Landscape
                                           ? QPageLayout::Landscape
                                           : QPageLayout::Portrait,
                                       QMarginsF()));
    QPainter painter;
    if (!painter.begin(printer.get()))
        throw WwError("The report could not be sent to the printer~" +
                      printer->printerName().toStdString());
    ReportPainter pages(document);
    const double dpi = printer->resolution();
    for (int page = 1; page <= document.PageCount(); ++page) {
        if (page > 1) printer->newPage();
        pages.DrawPage(painter, page, dpi);
    }
    painter.end();
}

}  // namespace ww
