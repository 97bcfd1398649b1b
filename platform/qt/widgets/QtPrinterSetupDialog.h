#pragma once

#include "../../PrinterSetupDialog.h"

namespace Pavo::Internal {

// The printer-setup form of Qt's print support (QPageSetupDialog) on a
// printer of the system (a CUPS queue on Linux): the paper, the orientation
// and, on CUPS, the pages per sheet, which are the printer's own options
// "number-up" and "number-up-layout". The dialog opens on what an earlier
// showing chose.
class QtPrinterSetupDialog final : public PrinterSetupDialog {
public:
    std::optional<PrinterSetup> show(const QString& printer, const std::optional<PrinterSetup>& earlier) override;
};

} // namespace Pavo::Internal
