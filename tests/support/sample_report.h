#pragma once

#include "reports/output/report_document.h"

namespace ww::test {

// A three-page document with every kind of drawing: left, centred and right texts in several
// fonts, page-number macros, solid and dashed lines, framed and filled shapes, a page with
// nothing on it and text outside Latin-1.
ReportDocument SampleReport();

}  // namespace ww::test
