/*
 * Serves page-drawing calls from the preview by handing each one on with the borrowed view and
 * geometry, which are read at every call, so a changed zoom applies from the next call.
 */
#include "PreviewPageDrawing.h"

#include "PreviewPage.h"
#include "SearchHighlight.h"
#include "ViewState.h"

#include "../recording/PageGeometry.h"

#include "../../platform/Surface.h"

namespace Pavo::Internal {

PreviewPageDrawing::PreviewPageDrawing(PreviewPage& renderer, Surface& page, const ViewState& view,
                                       const PageGeometry& geometry)
    : renderer_(renderer), page_(page), view_(view), geometry_(geometry)
{
}

std::optional<PageLayout> PreviewPageDrawing::drawCurrentPage()
{
    return renderer_.render(view_);
}

PageLayout PreviewPageDrawing::measure(RecordRange range)
{
    PageLayout layout = renderer_.measure(view_, range);
    // The measuring render draws its records on this same surface, so they are wiped here; the
    // layout already holds the results.
    page_.clear();
    return layout;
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
