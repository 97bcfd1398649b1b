#pragma once

#include "../../control/recording/PageGeometry.h"
#include "../../control/viewer/PreviewPage.h"
#include "../../control/viewer/SearchHighlight.h"
#include "../../control/viewer/ViewState.h"
#include "../../control/window/PageSource.h"

#include "../../platform/Surface.h"

namespace Pavo::Internal::test {

// A page source whose layout is the preview page's render straight onto the
// surface it draws on, so that a test reads every layout, measuring and
// highlight among the surface's calls. A highlight is written at once;
// paints and reading ahead draw nothing.
class RendererPageSource final : public window::PageSource {
public:
    // Everything is borrowed; `page` is the surface `renderer` draws on.
    RendererPageSource(PreviewPage& renderer, Surface& page, const ViewState& view, const PageGeometry& geometry)
        : renderer_(renderer), page_(page), view_(view), geometry_(geometry)
    {
    }

    PageLayout layOut() override { return renderer_.render(view_); }
    QSizeF pageSize() const override { return {page_.width(), page_.height()}; }
    void setBackground(int32_t) override {}
    void paint(QPainter&, const QRect&, double) override {}
    PageLayout measure(RecordRange range) override
    {
        PageLayout layout = renderer_.measure(view_, range);
        page_.clear();
        return layout;
    }
    void readAhead(const QRect&, double) override {}
    void setHighlight(std::optional<window::PageHighlight> highlight) override
    {
        if (highlight)
            drawSearchHighlight(page_, SearchHighlight{highlight->record, highlight->prefix, highlight->text},
                                shownSettings(), geometry_);
    }
    HighlightSpan highlightSpan(const SearchHighlight& highlight) override
    {
        return placeSearchHighlight(page_, highlight, shownSettings(), geometry_);
    }

private:
    ReplaySettings shownSettings() const { return shownPageSettings(view_, geometry_.pageNumberLineY); }

    PreviewPage& renderer_;
    Surface& page_;
    const ViewState& view_;
    const PageGeometry& geometry_;
};

} // namespace Pavo::Internal::test
