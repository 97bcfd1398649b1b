#pragma once

#include "../../PrinterService.h"

namespace Pavo::Internal {

// Printers through Qt's print support (CUPS on Linux). The current printer is
// the system's default until another one is chosen.
class QtPrinterService final : public PrinterService {
public:
    QtPrinterService();
    std::vector<QString> printerNames() const override;
    QString currentPrinter() const override { return current_; }
    bool setCurrentPrinter(const QString& name) override;
    std::optional<PrinterPageMetrics> currentPageMetrics() const override;

private:
    QString current_;
};

} // namespace Pavo::Internal
