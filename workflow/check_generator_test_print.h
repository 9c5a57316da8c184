#pragma once

#include "reports/output/report_document.h"

namespace ww {

class TFrmDataModule;

// The check generator's test print: one sample check with the company's stored generator
// settings in its third of the sheet (background page, sample check number 1234, employer and
// bank blocks, MICR line, sample payee, date and amounts), the stub's header and form with
// sample values when the stub prints, and dashed lines marking the thirds of the sheet.
void BuildCheckGeneratorTest(ReportDocument& document, const TFrmDataModule& dm);

// Prints it through the report output ("Check Test Preview"); false when cancelled. This is
// what the generator dialog's "T&est" button runs.
bool PrintCheckGeneratorTest(const TFrmDataModule& dm);

}  // namespace ww
