/*
 * Asks Qt about the system's printers and remembers the chosen queue by name alone. Page metrics
 * are read afresh on each call, so a queue that has gone since it was chosen gives nothing rather
 * than old figures.
 */
#include "QtPrinterService.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace Pavo::Internal {

namespace {

constexpr double kTwipsPerPoint = 20.0;

} // namespace

QtPrinterService::QtPrinterService() : current_(QPrinterInfo::defaultPrinterName()) {}

std::vector<QString> QtPrinterService::printerNames() const
{
    const QStringList names = QPrinterInfo::availablePrinterNames();
    std::vector<QString> sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

bool QtPrinterService::setCurrentPrinter(const QString& name)
{
    // A name Qt does not list leaves the current printer as it was.
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        return false;
    current_ = name;
    return true;
}

std::optional<PrinterPageMetrics> QtPrinterService::currentPageMetrics() const
{
    // The name is empty when the system had no default printer and none has been chosen since.
    if (current_.isEmpty())
        return std::nullopt;
    const QPrinterInfo info = QPrinterInfo::printerInfo(current_);
    if (info.isNull())
        return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return std::nullopt;
    const QPageLayout layout = printer.pageLayout();
    const QRectF full = layout.fullRectPoints();
    const QRectF paint = layout.paintRectPoints();
    PrinterPageMetrics metrics;
    metrics.pageWidth = static_cast<float>(full.width() * kTwipsPerPoint);
    metrics.pageHeight = static_cast<float>(full.height() * kTwipsPerPoint);
    metrics.printableWidth = static_cast<float>(paint.width() * kTwipsPerPoint);
    metrics.printableHeight = static_cast<float>(paint.height() * kTwipsPerPoint);
    // The fallback of 1440 makes a pixel exactly one twip and keeps the division below from
    // dividing by zero. At 600 dots per inch a pixel is 1440 / 600 = 2.4 twips.
    metrics.resolutionDpi = printer.resolution() > 0 ? printer.resolution() : 1440;
    metrics.twipsPerPixelX = 1440.0f / static_cast<float>(metrics.resolutionDpi);
    metrics.twipsPerPixelY = metrics.twipsPerPixelX;
    metrics.colourMode = info.defaultColorMode() == QPrinter::GrayScale ? 1 : 2;
    return metrics;
}

} // namespace Pavo::Internal
