#pragma once

#include <cstdint>

namespace Pavo::Internal {

struct JobPageSetup;
struct PageGeometry;

// The preview area the page is shown in: its logical (inner) size, twips.
struct Viewport {
    float width = 0;
    float height = 0;
};

// The preview page as the preview start sizes it, at 100 %: what every render
// starts from. It is the paper's page, whatever the screen's width. Twips.
struct PageAt100 {
    float width = 0;                // outer size of the preview page
    float height = 0;
    float logicalWidth = 0;         // its usable size
    float logicalHeight = 0;
    // The printer's printable width; the start of the printer extents.
    float printerLogicalWidth = 0;
    // PageNumberLineY and PageBreakY at 100 %; a render at 100 % restores them.
    float numberLineY = 0;
    float breakY = 0;
    // Scroll maxima of the page in the viewport: |viewport - page|, rounded.
    int32_t horizontalScrollMax = 0;
    int32_t verticalScrollMax = 0;
};

// The page at 100 % for a job laid out on `page`, with the page-number line
// and break limit that the geometry placed for it. Without a printer the
// page has no printer width of its own: the one of an earlier job is kept,
// and when there was none the page's logical width stands in for it, so that
// the printer extents still start at the right of the page.
PageAt100 pageAt100(const JobPageSetup& page, const PageGeometry& geometry, const Viewport& viewport,
                    float earlierPrinterLogicalWidth = 0);

// Scroll maxima are whole numbers: how far the page reaches past the area it
// is shown in, rounded to nearest, ties to even; 0 when it fits.
int32_t scrollMaximum(float pageSize, float viewportSize);

} // namespace Pavo::Internal
