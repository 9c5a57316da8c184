#pragma once

#include <filesystem>
#include <string>

#include "reports/output/report_document.h"

namespace ww {

// The document as one HTML file: each page a box of the page's size holding its lines and
// shapes as SVG and its texts as absolutely positioned spans, placed with the measurements the
// other renderers use. Text is written with ordinary spaces.
std::string ReportHtml(const ReportDocument& document);
// Throws WwError naming the file when it cannot be written.
void WriteReportHtml(const ReportDocument& document, const std::filesystem::path& path);

}  // namespace ww
