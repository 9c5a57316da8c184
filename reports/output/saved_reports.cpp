#include "reports/output/saved_reports.h"

#include "reports/output/report_engine.h"
#include "shell/printer_setup.h"

namespace ww {

void DrawSavedReportsPage(ReportDocument& document) {
    document.SetFont("Arial", 16);
    document.SetBold(true);
    document.PrintCenter("Click on the file folder icon to load a saved report.",
                         document.PageWidth() / 2, 0.75);
}

bool RunSavedReports() {
    ReportEngine engine(EngineSettingsFor(ReportOutput::SavedReports));
    engine.beforePrint = [](ReportEngine& e) { ApplyStoredPrinterSetup(e, true); };
    engine.print = DrawSavedReportsPage;
    return engine.Execute();
}

}  // namespace ww
