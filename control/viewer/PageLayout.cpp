/*
 * Copies a render's results into the longer-lived view, geometry and job state, even when the
 * render failed part way.
 */
#include "PageLayout.h"

#include "../recording/JobState.h"
#include "../recording/PageGeometry.h"

namespace Pavo::Internal {

void applyLayout(const PageLayout& layout, ViewState& view, PageGeometry& geometry, JobState& job)
{
    view.range = layout.range;
    view.canvasExtents = layout.canvasExtents;
    view.printerExtents = layout.printerExtents;
    view.unscaledExtents = layout.unscaledExtents;
    view.lastTextStartX = layout.lastText.startX;
    view.lastTextEndX = layout.lastText.endX;
    view.scroll = layout.scroll;

    geometry.pageNumberLineY = layout.pageNumberLineY;
    geometry.pageBreakY = layout.pageBreakY;
    // A render cut short leaves the flag as it was.
    if (layout.pageDrawn)
        job.afterPage = false;

    // Thrown last: any earlier, and the assignments above would be skipped, leaving the previous
    // layout's values in force.
    if (layout.failure)
        std::rethrow_exception(layout.failure);
}

} // namespace Pavo::Internal
