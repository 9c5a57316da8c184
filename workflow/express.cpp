#include "workflow/express.h"

#include "common/dates.h"
#include "common/message.h"
#include "shell/command_states.h"
#include "store/data_module.h"
#include "workflow/automatic_processing.h"

namespace ww {

namespace {

void Run(const std::function<void()>& step) {
    if (step) step();
}

}  // namespace

void Express(TFrmDataModule& dm, const ExpressSteps& steps) {
    Run(steps.payPeriod);
    if (!IsValidDate(dm.Company.PayDate.Bytes())) return;
    AutomaticProcessing(dm);
    Run(steps.manualEntry);
    if (CountEmployees(dm).processed == 0) {
        ShowError("No employees have been processed.~Express Processing terminated.");
        return;
    }
    for (const auto* step : {&steps.standardReport, &steps.journalReport, &steps.departmentalReport,
                             &steps.checks, &steps.posting})
        Run(*step);
}

}  // namespace ww
