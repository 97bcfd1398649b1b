#pragma once

#include "Extents.h"
#include "PageAt100.h"
#include "RecordRange.h"
#include "ZoomOptions.h"

#include <cstdint>

namespace Pavo::Internal {

// Scroll bars of the preview area: maxima set by every render, positions
// kept within them. Whole twips.
struct ScrollState {
    int32_t horizontalMax = 0;
    int32_t verticalMax = 0;
    int32_t horizontalValue = 0;
    int32_t verticalValue = 0;
};

// What the preview shows and how. Twips unless said otherwise. The
// navigation controller owns it: everyone else reads it, and a render's
// results come in through applyLayout.
struct ViewState {
    // The zoom factor z, 0.2 to 2.0; 1.0 at job start.
    double zoom = 1.0;
    // The page on show, numbered from the job's FirstPageNumber.
    int currentPage = 0;
    // The job's last page, counted from 0; set when the job ends.
    int lastPageIndex = 0;
    // The zoom options in force (the check boxes, not the stored copy).
    ZoomOptions zoomOptions;
    // The page as the preview start sized it, and the area it is shown in.
    PageAt100 pageAt100;
    Viewport viewport;

    // tfCenterPages: every page is centred at the end of the job and after
    // every zoom change.
    bool centerPagesRequested = false;

    // The records of the page drawn (or measured) last.
    RecordRange range;

    // What the last render measured: the smallest and largest X of the
    // page's free-standing items on the preview page (A), the same started
    // from the printer's width (B), and their unzoomed X.
    Extents canvasExtents;
    Extents printerExtents;
    Extents unscaledExtents;

    ScrollState scroll;

    // Preview page X where the last text drawn began and ended; continued
    // text and character rows placed "as the last row" start from them.
    float lastTextStartX = 0;
    float lastTextEndX = 0;
};

} // namespace Pavo::Internal
