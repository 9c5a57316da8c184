#pragma once

#include "reports/output/report_document.h"
#include "reports/output/template_project.h"
#include "store/company_rec.h"
#include "workflow/check_layout.h"

namespace ww {

class TFrmDataModule;

// The measuring grid alone, and the test print of the measured layout: the grid with sample
// items at the company's stored positions and, when the stub prints, the stub header with
// samples in a box.
void DrawPrinterGrid(ReportDocument& document, TemplateProject& templates);
void DrawCheckSetupTest(ReportDocument& document, const CompanyRec& company,
                        TemplateProject& templates);

// The "Check Printing Setup" window apart from its widgets: the fourteen positions and the
// stub box, filled from the company record.
class CheckPrintingSetup {
public:
    explicit CheckPrintingSetup(TFrmDataModule& dm);

    CheckLayoutValues Layout;

    // "&Test" prints the stored layout, so it waits for a complete one.
    bool TestEnabled() const { return testEnabled_; }
    // After a successful Process the cancel button reads "&Done".
    bool Processed() const { return processed_; }

    // Stores a complete layout in the company record and saves it; an incomplete one is
    // refused with its message and disables "&Test".
    bool Process();
    // Print through the report output; false when cancelled.
    bool PrintGrid();
    bool PrintTest();

private:
    TFrmDataModule& dm_;
    bool testEnabled_ = false;
    bool processed_ = false;
};

}  // namespace ww
