#include "PageAt100.h"

#include "../recording/PageGeometry.h"

#include "../../platform/PrinterService.h"

#include <cmath>
#include <limits>

namespace Pavo::Internal {

int32_t scrollMaximum(float pageSize, float viewportSize)
{
    // A page narrower (or shorter) than the area it is shown in has nothing
    // to scroll to: a range there would only move the page out of sight.
    const double distance = std::nearbyint(std::fmax(static_cast<double>(pageSize) - viewportSize, 0.0));
    // Not a number gives 0; no page is two thousand million twips wide.
    if (!(distance <= static_cast<double>(std::numeric_limits<int32_t>::max())))
        return std::isnan(distance) ? 0 : std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(distance);
}

PageAt100 pageAt100(const JobPageSetup& page, const PageGeometry& geometry, const Viewport& viewport,
                    float earlierPrinterLogicalWidth)
{
    PageAt100 p;
    p.width = page.canvasWidth;
    p.height = page.canvasHeight;
    p.logicalWidth = page.logicalWidth;
    p.logicalHeight = page.logicalHeight;
    if (page.printerLogicalWidth)
        p.printerLogicalWidth = *page.printerLogicalWidth;
    else
        p.printerLogicalWidth = earlierPrinterLogicalWidth > 0 ? earlierPrinterLogicalWidth : page.logicalWidth;
    p.numberLineY = geometry.pageNumberLineY;
    p.breakY = geometry.pageNumberLineY - PageGeometry::kBreakAboveNumberLine;
    p.horizontalScrollMax = scrollMaximum(p.width, viewport.width);
    p.verticalScrollMax = scrollMaximum(p.height, viewport.height);
    return p;
}

} // namespace Pavo::Internal
