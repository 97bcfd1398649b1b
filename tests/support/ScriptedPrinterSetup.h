#pragma once

#include "../../platform/PrinterSetupDialog.h"

#include <vector>

namespace Pavo::Internal::test {

// Answers the printer-setup dialog as the test says (OK unless told to
// cancel) and keeps the printers it was shown for; no window opens.
class ScriptedPrinterSetup final : public PrinterSetupDialog {
public:
    std::vector<QString> shownFor;
    bool accept = true;

    bool show(const QString& printer) override
    {
        shownFor.push_back(printer);
        return accept;
    }
};

} // namespace Pavo::Internal::test
