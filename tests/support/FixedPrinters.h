#pragma once

#include "../../platform/PrinterService.h"

namespace Pavo::Internal::test {

// A printer list given by the test: no printer at all, or one named printer
// with fixed page metrics.
class FixedPrinters final : public PrinterService {
public:
    FixedPrinters() = default;
    FixedPrinters(QString name, PrinterPageMetrics metrics) : name_(std::move(name)), metrics_(metrics) {}

    std::vector<QString> printerNames() const override
    {
        return name_.isEmpty() ? std::vector<QString>{} : std::vector<QString>{name_};
    }
    QString currentPrinter() const override { return name_; }
    bool setCurrentPrinter(const QString& name) override { return name == name_; }
    std::optional<PrinterPageMetrics> currentPageMetrics() const override
    {
        if (name_.isEmpty())
            return std::nullopt;
        return metrics_;
    }

private:
    QString name_;
    PrinterPageMetrics metrics_;
};

} // namespace Pavo::Internal::test
