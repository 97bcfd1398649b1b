#pragma once

#include "../../platform/PrinterSetupDialog.h"

#include <vector>

namespace Pavo::Internal::test {

// Answers the printer-setup dialog as the test says (OK with `chosen`
// unless told to cancel) and keeps the printers it was shown for and what
// each showing started from; no window opens.
class ScriptedPrinterSetup final : public PrinterSetupDialog {
public:
    std::vector<QString> shownFor;
    std::vector<std::optional<PrinterSetup>> startedFrom;
    bool accept = true;
    PrinterSetup chosen;

    std::optional<PrinterSetup> show(const QString& printer, const std::optional<PrinterSetup>& earlier) override
    {
        shownFor.push_back(printer);
        startedFrom.push_back(earlier);
        if (!accept)
            return std::nullopt;
        return chosen;
    }
};

} // namespace Pavo::Internal::test
