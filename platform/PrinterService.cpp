/*
 * Builds the page a job is laid out on from the current printer's metrics, or takes the fixed page
 * whole; the two are never mixed.
 */
#include "PrinterService.h"

namespace Pavo::Internal {

JobPageSetup fallbackJobPageSetup()
{
    JobPageSetup fallback;
    fallback.canvasWidth = kFallbackCanvasWidth;
    fallback.canvasHeight = kFallbackCanvasHeight;
    fallback.logicalWidth = kFallbackLogicalWidth;
    fallback.logicalHeight = kFallbackLogicalHeight;
    fallback.pageHeight = kFallbackPageHeight;
    return fallback;
}

JobPageSetup jobPageSetup(const PrinterService& printers)
{
    const JobPageSetup fallback = fallbackJobPageSetup();
    // The match is exact and case-sensitive, and comes before the metrics are read.
    if (printers.currentPrinter() == QLatin1String("Fax"))
        return fallback;
    const auto metrics = printers.currentPageMetrics();
    if (!metrics || metrics->pageWidth <= 0 || metrics->pageHeight <= 0)
        return fallback;

    JobPageSetup setup;
    setup.canvasWidth = metrics->pageWidth;
    // A sheet 16838 high gives a canvas of 17263, while pageHeight below stays 16838.
    setup.canvasHeight = metrics->pageHeight + kCanvasExtraHeight;
    setup.logicalWidth = metrics->printableWidth;
    setup.logicalHeight = metrics->printableHeight;
    setup.pageHeight = metrics->pageHeight;
    setup.printerLogicalWidth = metrics->printableWidth;
    return setup;
}

} // namespace Pavo::Internal
