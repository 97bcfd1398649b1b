#pragma once

#include "../viewer/PageDrawing.h"

#include <functional>
#include <optional>

namespace Pavo::Internal {

struct PageGeometry;
struct ViewState;

namespace window {

class PageSource;

// The page drawing the navigation controller works through: the view's
// current page as a page source lays it out, the search hit handed to the
// source to paint over it.
class PageSourceDrawing final : public PageDrawing {
public:
    // Lays the current page out through the source and shows it; nothing
    // before the job has ended (the window's page canvas shows it).
    using ShowPage = std::function<std::optional<PageLayout>()>;
    // Runs after the source took a new highlight, so that it is painted.
    using HighlightTaken = std::function<void()>;

    // Everything is borrowed. An empty `highlightTaken` does nothing.
    PageSourceDrawing(PageSource& source, const ViewState& view, const PageGeometry& geometry, ShowPage showPage,
                      HighlightTaken highlightTaken);

    std::optional<PageLayout> drawCurrentPage() override;
    PageLayout measure(RecordRange range) override;
    void drawHighlight(const SearchHighlight& highlight) override;
    float drawnY(const PrintItemRecord& record) const override;
    HighlightSpan highlightSpan(const SearchHighlight& highlight) override;

private:
    PageSource& source_;
    const ViewState& view_;
    const PageGeometry& geometry_;
    ShowPage showPage_;
    HighlightTaken highlightTaken_;
};

} // namespace window
} // namespace Pavo::Internal
