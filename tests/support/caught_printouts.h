#pragma once

#include <vector>

#include "reports/output/report_engine.h"

namespace ww::test {

// Installs itself as the report output for its lifetime and catches every printout, with the
// engine's settings and the print job it would go to, instead of showing it.
class CaughtPrintouts : public ReportOutputHandler {
public:
    CaughtPrintouts() { SetReportOutputHandler(this); }
    ~CaughtPrintouts() override { SetReportOutputHandler(nullptr); }
    bool Run(ReportEngine& engine) override {
        settings.push_back(engine.settings);
        documents.push_back(engine.Generate());
        jobs.push_back(engine.printJob);
        return true;
    }
    std::vector<ReportEngineSettings> settings;
    std::vector<ReportDocument> documents;
    std::vector<PrintJobSettings> jobs;
};

}  // namespace ww::test
