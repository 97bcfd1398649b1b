#include "PreviewPageDrawing.h"

#include "PreviewPage.h"
#include "SearchHighlight.h"
#include "ViewState.h"

#include "../recording/PageGeometry.h"

#include "../../platform/Surface.h"

namespace Pavo::Internal {

PreviewPageDrawing::PreviewPageDrawing(PreviewPage& renderer, Surface& page, ViewState& view,
                                       const PageGeometry& geometry)
    : renderer_(renderer), page_(page), view_(view), geometry_(geometry)
{
}

void PreviewPageDrawing::drawCurrentPage()
{
    renderer_.render();
}

PageMeasure PreviewPageDrawing::measure(RecordRange range)
{
    // Measuring ignores the shifts of an earlier centering.
    struct Measuring {
        explicit Measuring(ViewState& v) : view(v) { view.measuring = true; }
        ~Measuring() { view.measuring = false; }
        ViewState& view;
    } measuring(view_);
    view_.range = range;
    renderer_.render(PreviewPage::Range::Preset);
    page_.clear();
    return {view_.canvasExtents, view_.printerExtents, view_.unscaledExtents, page_.scaleWidth(),
            view_.pageAt100.printerLogicalWidth};
}

void PreviewPageDrawing::drawHighlight(const SearchHighlight& highlight)
{
    drawSearchHighlight(page_, highlight, static_cast<float>(view_.zoom), geometry_, geometry_.pageNumberLineY);
}

float PreviewPageDrawing::drawnY(const PrintItemRecord& record) const
{
    return drawnTextY(record, static_cast<float>(view_.zoom), geometry_.pageNumberLineY);
}

} // namespace Pavo::Internal
