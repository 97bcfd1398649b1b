#pragma once

#include "PrinterSetup.h"

#include <QString>

#include <optional>

namespace Pavo::Internal {

// The system's printer-setup dialog for one printer (the sheet, its
// orientation and the printer's own options). Modal.
class PrinterSetupDialog {
public:
    virtual ~PrinterSetupDialog() = default;
    // Shows the dialog for the printer named, starting from what an earlier
    // showing chose (nothing: from the printer's own setup); the setup
    // chosen, or nothing when the person cancelled it or it could not be
    // shown. Never throws.
    virtual std::optional<PrinterSetup> show(const QString& printer, const std::optional<PrinterSetup>& earlier) = 0;
};

} // namespace Pavo::Internal
