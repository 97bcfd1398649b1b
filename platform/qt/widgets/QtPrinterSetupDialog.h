#pragma once

#include "../../PrinterSetupDialog.h"

namespace Pavo::Internal {

// The printer-setup form of Qt's print support (QPageSetupDialog) on a
// printer of the system (a CUPS queue on Linux).
class QtPrinterSetupDialog final : public PrinterSetupDialog {
public:
    bool show(const QString& printer) override;
};

} // namespace Pavo::Internal
