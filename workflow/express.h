#pragma once

#include <functional>

namespace ww {

class TFrmDataModule;

// The commands Express runs around automatic processing, each with its own screens. A step
// left empty is not part of the program yet and is passed over.
struct ExpressSteps {
    std::function<void()> payPeriod;
    std::function<void()> manualEntry;
    std::function<void()> standardReport;
    std::function<void()> journalReport;
    std::function<void()> departmentalReport;
    std::function<void()> checks;
    std::function<void()> posting;
};

// The Express command: the pay period (ends quietly when no period is active afterwards),
// automatic processing, manual entry, and, once some employee is processed, the earnings
// statements, journal, departmental report, checks and posting.
void Express(TFrmDataModule& dm, const ExpressSteps& steps);

}  // namespace ww
