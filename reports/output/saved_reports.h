#pragma once

#include "reports/output/report_document.h"

namespace ww {

// The "Saved Reports" command: a preview whose one page tells the user how to load a snapshot.
void DrawSavedReportsPage(ReportDocument& document);
bool RunSavedReports();

}  // namespace ww
