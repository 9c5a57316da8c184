#pragma once

#include <string>

#include "reports/output/report_document.h"
#include "reports/output/report_engine.h"

namespace ww {

// A printer a document can be sent to.
class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    virtual bool HasPrinters() const = 0;
    // Whether the printer makes several copies of one job itself.
    virtual bool CanMakeCopies(const PrintJobSettings& job) const = 0;
    virtual void Send(const ReportDocument& document, const PrintJobSettings& job,
                      const std::string& jobTitle) = 0;
};

// Prints the document. With no printer installed it shows "No printers are defined, aborting
// print job." and returns false. A printer that cannot make copies gets the document once per
// copy, each job with one copy.
bool PrintReport(const ReportDocument& document, const PrintJobSettings& job,
                 const std::string& jobTitle, PrinterPort& printer);

// The system's printers through QPrinter; an empty printer name means the default printer.
class SystemPrinter : public PrinterPort {
public:
    bool HasPrinters() const override;
    bool CanMakeCopies(const PrintJobSettings& job) const override;
    void Send(const ReportDocument& document, const PrintJobSettings& job,
              const std::string& jobTitle) override;
};

}  // namespace ww
