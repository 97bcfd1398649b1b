/*
 * Stands in for the platform's printers with a list in memory and one current name. Selecting a
 * printer and reading its page metrics go through the same lookup by name, so one taken off the
 * list can no longer be chosen and has no metrics. Page sizes are the same for every entry; only
 * the colour mode comes from the entry itself.
 */
#pragma once

#include "../../platform/PrinterService.h"

#include <algorithm>

namespace Pavo::Internal::test {

// Printers the test lists, each with its colour mode, in the order given;
// the test may take one away (as if it were uninstalled) while the
// control runs.
class ListedPrinters final : public PrinterService {
public:
    struct Printer {
        QString name;
        int colourMode = 2;
    };

    ListedPrinters(std::vector<Printer> printers, QString current)
        : printers_(std::move(printers)), current_(std::move(current))
    {
    }

    std::vector<QString> printerNames() const override
    {
        std::vector<QString> names;
        for (const Printer& p : printers_)
            names.push_back(p.name);
        return names;
    }
    QString currentPrinter() const override { return current_; }
    bool setCurrentPrinter(const QString& name) override
    {
        // An unlisted name is refused before current_ is touched, so the earlier choice stands.
        if (!find(name))
            return false;
        current_ = name;
        return true;
    }
    std::optional<PrinterPageMetrics> currentPageMetrics() const override
    {
        const Printer* p = find(current_);
        if (!p)
            return std::nullopt;
        PrinterPageMetrics metrics;
        metrics.pageWidth = 11906;
        metrics.pageHeight = 16838;
        metrics.printableWidth = 11150;
        metrics.printableHeight = 16171;
        metrics.colourMode = p->colourMode;
        return metrics;
    }

    // Leaves current_ alone: once the current printer is removed, currentPrinter() still gives its
    // name while currentPageMetrics() gives nullopt.
    void remove(const QString& name)
    {
        printers_.erase(std::remove_if(printers_.begin(), printers_.end(),
                                       [&](const Printer& p) { return p.name == name; }),
                        printers_.end());
    }

private:
    // The first exact match wins. The pointer leads into printers_, so it holds only until the
    // list changes.
    const Printer* find(const QString& name) const
    {
        const auto it = std::find_if(printers_.begin(), printers_.end(), [&](const Printer& p) { return p.name == name; });
        return it == printers_.end() ? nullptr : &*it;
    }

    std::vector<Printer> printers_;
    QString current_;
};

} // namespace Pavo::Internal::test
