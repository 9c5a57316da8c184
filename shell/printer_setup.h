#pragma once

#include <string>

#include "common/field_error.h"

namespace ww {

class ReportEngine;
class SettingsStore;

// The printer setup applied to every printout, kept under the key "Printer".
struct PrinterSetup {
    std::string name;  // empty: leave the current printer as it is
    std::string paper;
    std::string bin;
    int orientation = 0;  // 0 portrait, 1 landscape
    bool collate = false;
    int duplex = 0;  // 0 none, 1 "Tablet", 2 "Book"
    int copies = 0;
};

// A missing key or value leaves the field as it is; an orientation or duplex value outside its
// range is ignored too.
void LoadPrinterSetup(const SettingsStore& settings, PrinterSetup& setup);
void SavePrinterSetup(SettingsStore& settings, const PrinterSetup& setup);

// The printer setup dialog's checks on OK, in order; copies as typed.
FieldCheck CheckPrinterSetup(const PrinterSetup& chosen);

// The store the printouts read the printer setup from, set once at start-up; without one the
// printouts keep the system's default printer.
void SetPrinterSettingsStore(const SettingsStore* settings);

// The before-print step of every printout: reloads the stored setup and, when it names a
// printer, puts printer, paper, source, collation, two-sided printing and copies into the
// engine's job, and the stored orientation only when `allowOrientation` is set.
void ApplyStoredPrinterSetup(ReportEngine& engine, bool allowOrientation);
void ApplyPrinterSetup(const SettingsStore& settings, ReportEngine& engine, bool allowOrientation);

}  // namespace ww
