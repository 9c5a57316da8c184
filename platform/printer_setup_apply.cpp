#include "platform/printer_setup_apply.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "shell/printer_setup.h"

namespace ww {
namespace {

// Qt cannot ask a printer for its paper sources, so every printer offers the common ones and
// the printing system maps them.
struct Source {
    QPrinter::PaperSource source;
    const char* name;
};
constexpr Source kSources[] = {
    {QPrinter::Auto, "Automatic"},      {QPrinter::Upper, "Upper tray"},
    {QPrinter::Middle, "Middle tray"},  {QPrinter::Lower, "Lower tray"},
    {QPrinter::Manual, "Manual feed"},  {QPrinter::Envelope, "Envelope"},
    {QPrinter::LargeCapacity, "Large capacity"}, {QPrinter::Cassette, "Cassette"},
};

}  // namespace

QStringList AvailablePrinterNames() { return QPrinterInfo::availablePrinterNames(); }

PrinterCapabilities CapabilitiesOf(const QString& printerName) {
    PrinterCapabilities caps;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) return caps;
    for (const QPageSize& size : info.supportedPageSizes()) caps.paperNames << size.name();
    for (const Source& s : kSources) caps.sourceNames << s.name;
    return caps;
}

void ApplyPrinterSetup(const SettingsStore& settings, QPrinter& printer, bool allowOrientation) {
    PrinterSetup setup;
    LoadPrinterSetup(settings, setup);
    if (setup.name.empty()) return;
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(setup.name));
    printer.setPrinterName(QString::fromStdString(setup.name));
    for (const QPageSize& size : info.supportedPageSizes())
        if (size.name() == QString::fromStdString(setup.paper)) printer.setPageSize(size);
    for (const Source& s : kSources)
        if (setup.bin == s.name) printer.setPaperSource(s.source);
    if (allowOrientation)
        printer.setPageOrientation(setup.orientation == 1 ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
    if (info.supportedDuplexModes().size() > 1) {
        const QPrinter::DuplexMode modes[] = {QPrinter::DuplexNone, QPrinter::DuplexShortSide,
                                              QPrinter::DuplexLongSide};
        printer.setDuplex(modes[setup.duplex]);
    }
    printer.setCollateCopies(setup.collate);
    printer.setCopyCount(std::max(1, setup.copies));
}

}  // namespace ww
