#include "PrinterService.h"

namespace Pavo::Internal {

JobPageSetup jobPageSetup(const PrinterService& printers)
{
    JobPageSetup fallback;
    fallback.canvasWidth = kFallbackCanvasWidth;
    fallback.canvasHeight = kFallbackCanvasHeight;
    fallback.logicalWidth = kFallbackLogicalWidth;
    fallback.logicalHeight = kFallbackLogicalHeight;
    fallback.pageHeight = kFallbackPageHeight;

    if (printers.currentPrinter() == QLatin1String("Fax"))
        return fallback;
    const auto metrics = printers.currentPageMetrics();
    if (!metrics || metrics->pageWidth <= 0 || metrics->pageHeight <= 0)
        return fallback;

    JobPageSetup setup;
    setup.canvasWidth = metrics->pageWidth;
    setup.canvasHeight = metrics->pageHeight + kCanvasExtraHeight;
    setup.logicalWidth = metrics->printableWidth;
    setup.logicalHeight = metrics->printableHeight;
    setup.pageHeight = metrics->pageHeight;
    setup.printerLogicalWidth = metrics->printableWidth;
    return setup;
}

} // namespace Pavo::Internal
