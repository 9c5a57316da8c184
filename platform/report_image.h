#pragma once

#include <QImage>
#include <filesystem>

#include "reports/output/report_document.h"

namespace ww {

// One page as a picture on white paper, at the given resolution.
QImage RenderReportPage(const ReportDocument& document, int page, double dotsPerInch);

// Writes the page as a PNG file; throws WwError naming the file when it cannot be written.
void WriteReportPng(const ReportDocument& document, int page, double dotsPerInch,
                    const std::filesystem::path& path);

}  // namespace ww
