#pragma once

#include <QStringList>

class QPrinter;

namespace ww {

struct PrinterSetup;
class SettingsStore;

struct PrinterCapabilities {
    QStringList paperNames;
    QStringList sourceNames;
};

QStringList AvailablePrinterNames();
PrinterCapabilities CapabilitiesOf(const QString& printerName);

// Applies the stored printer setup to a printer before a printout: nothing when no printer is
// named; the orientation only when the printout allows it; collation and two-sided printing
// only where the printer supports them.
void ApplyPrinterSetup(const SettingsStore& settings, QPrinter& printer, bool allowOrientation);

}  // namespace ww
