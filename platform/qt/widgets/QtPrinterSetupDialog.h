#pragma once

#include "../../PrinterSetupDialog.h"

class QPrinter;

namespace Pavo::Internal {

// A setup put on a Qt printer, as the dialog starts from it.
void applyPrinterSetup(QPrinter& printer, const PrinterSetup& setup);
// The setup a Qt printer holds, as the dialog leaves it: its paper,
// orientation and margins, and its CUPS options, of which one page per sheet (what a
// printer does unasked) is left out.
PrinterSetup printerSetupOf(QPrinter& printer);

// The printer-setup form of Qt's print support (QPageSetupDialog) on a
// printer of the system (a CUPS queue on Linux): the paper, the
// orientation, the margins and, on CUPS, the pages per sheet, which are the printer's own options
// "number-up" and "number-up-layout". The dialog opens on what an earlier
// showing chose.
class QtPrinterSetupDialog final : public PrinterSetupDialog {
public:
    std::optional<PrinterSetup> show(const QString& printer, const std::optional<PrinterSetup>& earlier) override;
};

} // namespace Pavo::Internal
