/*
 * Forwards page requests to a page source, except that showing a page runs the window's callback
 * and a text's y is worked out from the view and geometry as they stand at the call.
 */
#include "PageSourceDrawing.h"

#include "PageSource.h"

#include "../recording/PageGeometry.h"
#include "../viewer/SearchHighlight.h"
#include "../viewer/ViewState.h"

#include <string>

namespace Pavo::Internal::window {

PageSourceDrawing::PageSourceDrawing(PageSource& source, const ViewState& view, const PageGeometry& geometry,
                                     ShowPage showPage, HighlightTaken highlightTaken)
    : source_(source), view_(view), geometry_(geometry), showPage_(std::move(showPage)),
      highlightTaken_(std::move(highlightTaken))
{
}

std::optional<PageLayout> PageSourceDrawing::drawCurrentPage()
{
    // Called unchecked: an empty `showPage` would throw here.
    return showPage_();
}

PageLayout PageSourceDrawing::measure(RecordRange range)
{
    // The preview's source drops its laid-out page for this and paints nothing until the next
    // layout.
    return source_.measure(range);
}

void PageSourceDrawing::drawHighlight(const SearchHighlight& highlight)
{
    // The prefix is copied, as the source keeps the hit for paints after this call.
    source_.setHighlight(PageHighlight{highlight.record, std::string(highlight.prefix), highlight.text});
    if (highlightTaken_)
        highlightTaken_();
}

float PageSourceDrawing::drawnY(const PrintItemRecord& record) const
{
    return drawnTextY(record, shownPageSettings(view_, geometry_.pageNumberLineY));
}

HighlightSpan PageSourceDrawing::highlightSpan(const SearchHighlight& highlight)
{
    return source_.highlightSpan(highlight);
}

} // namespace Pavo::Internal::window
