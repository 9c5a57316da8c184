#pragma once

#include <string_view>

#include "reports/output/report_engine.h"
#include "workflow/prior_periods.h"

namespace ww {

inline constexpr std::string_view kPrinterReadyText =
    "Make sure your printer is on line and loaded with paper.";

// A prior-period window's page: the window's texts at the same places, in inches, on a
// landscape sheet, so that the print is as sharp as any report.
void DrawHistSheet(ReportDocument& document, const HistSheet& sheet);

// The printout of a window: titled after it, landscape, offered for the printer first.
ReportEngineSettings HistSheetEngineSettings(std::string_view windowTitle);

// The windows' print command: asks (OK and Cancel) for the printer to be ready, then runs the
// printout. Gives false when the user cancelled.
bool PrintHistSheet(const HistSheet& sheet);

}  // namespace ww
