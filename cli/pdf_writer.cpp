#include "cli/pdf_writer.h"

#include <QGuiApplication>

#include "platform/report_pdf.h"

namespace ww {

void WriteCliPdf(const ReportDocument& document, const std::string& file) {
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "wagewright-cli-pdf";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
    WriteReportPdf(document, file);
}

}  // namespace ww
