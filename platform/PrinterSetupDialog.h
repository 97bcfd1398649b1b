#pragma once

#include <QString>

namespace Pavo::Internal {

// The system's printer-setup dialog for one printer (the sheet, its
// orientation and the printer's own options). Modal.
class PrinterSetupDialog {
public:
    virtual ~PrinterSetupDialog() = default;
    // Shows the dialog for the printer named; false when the person
    // cancelled it or it could not be shown. Never throws.
    virtual bool show(const QString& printer) = 0;
};

} // namespace Pavo::Internal
