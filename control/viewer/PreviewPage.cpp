#include "PreviewPage.h"

#include "ViewState.h"
#include "ZoomSteps.h"

#include "../recording/JobFiles.h"
#include "../recording/JobState.h"
#include "../recording/PageGeometry.h"

#include "../../platform/Surface.h"

#include <algorithm>
#include <cmath>

namespace Pavo::Internal {

PreviewPage::PreviewPage(Surface& page, JobFiles& files, const JobState& job, const PageGeometry& geometry,
                         const PictureLoader& pictures)
    : page_(page), files_(files), job_(job), replay_(page, files, geometry, pictures)
{
}

PageLayout PreviewPage::render(const ViewState& view)
{
    return layOut(view, std::nullopt);
}

PageLayout PreviewPage::measure(const ViewState& view, RecordRange range)
{
    return layOut(view, range);
}

PageLayout PreviewPage::layOut(const ViewState& view, std::optional<RecordRange> measured)
{
    PageLayout layout;
    layout.range = view.range;
    sizePage(view, measured.has_value(), layout);
    try {
        layout.range = measured ? *measured : pageRecordRange(job_, view.lastPageIndex, view.currentPage, view.range);
        // A file cut short would show its missing records as blank items.
        if (!layout.range.empty())
            files_.requireRecordsThrough(layout.range.last);
        replay_.replay(layout.range);
        layout.pageDrawn = true;
    } catch (...) {
        layout.failure = std::current_exception();
    }
    takeReplayResults(view, layout);
    return layout;
}

void PreviewPage::sizePage(const ViewState& view, bool measuring, PageLayout& layout)
{
    const PageAt100& at100 = view.pageAt100;
    const ZoomOptions& options = view.zoomOptions;
    const auto z = static_cast<float>(view.zoom);

    ReplaySettings settings;
    settings.zoom = view.zoom;
    settings.zoomOptions = options;
    settings.rules = ReplayRules::Preview;
    // Measuring ignores the shifts of an earlier centering.
    settings.shift = measuring ? CenteringShift::None : CenteringShift::Preview;
    // The page keeps its height, and so does its page-number line, also
    // after a zoomed height was shown.
    settings.pageNumberLineY = at100.numberLineY;
    layout.pageBreakY = at100.breakY;

    ReplayExtents extents;
    page_.clear();
    float width = at100.width;
    float height = at100.height;
    float logicalWidth = at100.logicalWidth;
    float logicalHeight = at100.logicalHeight;
    page_.setSize(width, height);
    page_.setScaleSize(logicalWidth, logicalHeight);
    extents.canvas.startAt(page_.scaleWidth());
    extents.printer.startAt(at100.printerLogicalWidth);
    extents.unscaled.startAt(at100.printerLogicalWidth);

    ScrollState& scroll = layout.scroll;
    scroll = view.scroll;
    // The page is the paper's page on every screen: its size follows the
    // zoom and the options only.
    if (z != 1.0f) {
        if (options.height) {
            height = at100.height * z;
            logicalHeight = at100.logicalHeight * z;
            if (options.magnifyPage()) {
                // A magnified page keeps its page-number line where the page
                // at 100 % has it, magnified.
                settings.pageNumberLineY = at100.numberLineY * z;
                layout.pageBreakY = at100.breakY * z;
            } else {
                // The page-number line stands at the zoomed bottom, without
                // the bottom margin.
                settings.pageNumberLineY = height - PageGeometry::kNumberLineAboveBottomMargin;
                layout.pageBreakY = settings.pageNumberLineY - PageGeometry::kBreakAboveNumberLine * z;
            }
        }
        if (options.width) {
            width = at100.width * z;
            logicalWidth = at100.logicalWidth * z;
        }
        page_.setSize(width, height);
        page_.setScaleSize(logicalWidth, logicalHeight);
        if (options.width) {
            extents.canvas.startAt(page_.scaleWidth());
            extents.unscaled.startAt(at100.logicalWidth);
        }
        scroll.horizontalMax = scrollMaximum(page_.width(), view.viewport.width);
        scroll.verticalMax = scrollMaximum(page_.height(), view.viewport.height);
    } else {
        scroll.horizontalMax = at100.horizontalScrollMax;
        scroll.verticalMax = at100.verticalScrollMax;
    }
    // A scroll bar keeps its position within its range.
    scroll.horizontalValue = std::clamp(scroll.horizontalValue, 0, scroll.horizontalMax);
    scroll.verticalValue = std::clamp(scroll.verticalValue, 0, scroll.verticalMax);

    if (pageCanvas_)
        pageCanvas_->setSize(page_.width(), page_.height());

    replay_.setSettings(settings);
    replay_.setExtents(extents);
    replay_.setLastText(LastText{view.lastTextStartX, view.lastTextEndX});
    layout.pageNumberLineY = settings.pageNumberLineY;
    layout.pageLogicalWidth = page_.scaleWidth();
    layout.printerLogicalWidth = at100.printerLogicalWidth;
}

void PreviewPage::takeReplayResults(const ViewState& view, PageLayout& layout) const
{
    const ReplayExtents& extents = replay_.extents();
    layout.canvasExtents = extents.canvas;
    layout.printerExtents = extents.printer;
    layout.unscaledExtents = extents.unscaled;
    layout.lastText = replay_.lastText();
    // A centred page opens scrolled to its horizontal middle.
    if (replay_.drewCenteredPage() && static_cast<float>(view.zoom) >= kCenterScrollZoom)
        layout.scroll.horizontalValue =
            static_cast<int32_t>(std::nearbyint(static_cast<double>(layout.scroll.horizontalMax) / 2.0));
}

} // namespace Pavo::Internal
