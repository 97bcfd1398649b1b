#include "PreviewPage.h"

#include "ViewState.h"

#include "../recording/JobFiles.h"
#include "../recording/JobState.h"
#include "../recording/PageGeometry.h"

#include "../../platform/Surface.h"

#include <algorithm>
#include <cmath>

namespace Pavo::Internal {

namespace {

// Page centering scrolls the view to the middle from this zoom on.
constexpr float kCentreScrollZoom = 0.7f;

} // namespace

PreviewPage::PreviewPage(Surface& page, JobFiles& files, JobState& job, PageGeometry& geometry, ViewState& view,
                         const PictureLoader& pictures)
    : page_(page), files_(files), job_(job), geometry_(geometry), view_(view), replay_(page, files, geometry, pictures)
{
}

void PreviewPage::render(Range range)
{
    sizePage();
    try {
        if (range == Range::CurrentPage)
            view_.range = pageRecordRange(job_, view_.lastPageIndex, view_.currentPage, view_.range);
        // A file cut short would show its missing records as blank items.
        if (!view_.range.empty())
            files_.requireRecordsThrough(view_.range.last);
        replay_.replay(view_.range);
    } catch (...) {
        takeReplayResults();
        applyToControl(false);
        throw;
    }
    takeReplayResults();
    applyToControl(true);
}

void PreviewPage::sizePage()
{
    const PageAt100& at100 = view_.pageAt100;
    const ZoomOptions& options = view_.zoomOptions;
    const auto z = static_cast<float>(view_.zoom);
    const float s = view_.screenFactor;
    const bool designScreen = s == 1.0f;

    ReplaySettings settings;
    settings.zoom = view_.zoom;
    settings.zoomOptions = options;
    settings.rules = ReplayRules::Preview;
    // Measuring ignores the shifts of an earlier centering.
    settings.shift = view_.measuring ? CentringShift::None : CentringShift::Preview;
    // The page keeps its height, and so does its page-number line, also
    // after a zoomed height was shown.
    settings.pageNumberLineY = at100.numberLineY;
    pageBreakY_ = at100.breakY;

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

    ScrollState& scroll = view_.scroll;
    if (z != 1.0f) {
        if (options.height) {
            height = at100.height * z;
            logicalHeight = at100.logicalHeight * z;
            // The page-number line stands at the zoomed bottom, without the
            // bottom margin.
            settings.pageNumberLineY = height - PageGeometry::kNumberLineAboveBottomMargin;
            pageBreakY_ = settings.pageNumberLineY - PageGeometry::kBreakAboveNumberLine * z;
        }
        if (options.width) {
            width = at100.width * z * s;
            logicalWidth = at100.logicalWidth * z * s;
        } else if (!designScreen) {
            width = at100.width * s;
            logicalWidth = at100.logicalWidth * s;
        }
        page_.setSize(width, height);
        page_.setScaleSize(logicalWidth, logicalHeight);
        if (options.width || !designScreen) {
            extents.canvas.startAt(page_.scaleWidth());
            extents.unscaled.startAt(at100.logicalWidth * s);
        }
        scroll.horizontalMax = scrollMaximum(page_.width(), view_.viewport.width);
        scroll.verticalMax = scrollMaximum(page_.height(), view_.viewport.height);
    } else {
        scroll.horizontalMax = at100.horizontalScrollMax;
        scroll.verticalMax = at100.verticalScrollMax;
        if (!designScreen) {
            width = at100.width * s;
            logicalWidth = at100.logicalWidth * s;
            page_.setSize(width, height);
            page_.setScaleSize(logicalWidth, logicalHeight);
            extents.canvas.startAt(page_.scaleWidth());
            extents.unscaled.startAt(page_.scaleWidth());
            scroll.horizontalMax = scrollMaximum(page_.width(), view_.viewport.width);
        }
    }
    // A scroll bar keeps its position within its range.
    scroll.horizontalValue = std::clamp(scroll.horizontalValue, 0, scroll.horizontalMax);
    scroll.verticalValue = std::clamp(scroll.verticalValue, 0, scroll.verticalMax);

    if (pageCanvas_)
        pageCanvas_->setSize(page_.width(), page_.height());

    replay_.setSettings(settings);
    replay_.setExtents(extents);
    replay_.setLastText(LastText{view_.lastTextStartX, view_.lastTextEndX});
}

void PreviewPage::takeReplayResults()
{
    const ReplayExtents& extents = replay_.extents();
    view_.canvasExtents = extents.canvas;
    view_.printerExtents = extents.printer;
    view_.unscaledExtents = extents.unscaled;
    view_.lastTextStartX = replay_.lastText().startX;
    view_.lastTextEndX = replay_.lastText().endX;
    // A centred page opens scrolled to its horizontal middle.
    if (replay_.drewCentredPage() && static_cast<float>(view_.zoom) >= kCentreScrollZoom)
        view_.scroll.horizontalValue =
            static_cast<int32_t>(std::nearbyint(static_cast<double>(view_.scroll.horizontalMax) / 2.0));
}

void PreviewPage::applyToControl(bool pageDrawn)
{
    geometry_.pageNumberLineY = replay_.settings().pageNumberLineY;
    geometry_.pageBreakY = pageBreakY_;
    if (pageDrawn)
        job_.afterPage = false;
}

} // namespace Pavo::Internal
