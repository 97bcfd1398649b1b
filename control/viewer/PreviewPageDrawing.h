#pragma once

#include "PageDrawing.h"

namespace Pavo::Internal {

class PreviewPage;
class Surface;
struct PageGeometry;
struct ViewState;

// The page drawing of the preview: the preview page of the view's current page.
class PreviewPageDrawing final : public PageDrawing {
public:
    // Everything is borrowed; `page` is the surface the renderer draws on.
    PreviewPageDrawing(PreviewPage& renderer, Surface& page, const ViewState& view, const PageGeometry& geometry);

    std::optional<PageLayout> drawCurrentPage() override;
    PageLayout measure(RecordRange range) override;
    void drawHighlight(const SearchHighlight& highlight) override;
    float drawnY(const PrintItemRecord& record) const override;

private:
    PreviewPage& renderer_;
    Surface& page_;
    const ViewState& view_;
    const PageGeometry& geometry_;
};

} // namespace Pavo::Internal
