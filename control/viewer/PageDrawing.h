#pragma once

#include "PageLayout.h"
#include "RecordRange.h"

#include <optional>
#include <string_view>

#include <QString>

namespace Pavo::Internal {

struct PrintItemRecord;

// A search hit to write over the drawn page: the found text in magenta,
// starting `prefix` into the text of `record` (Windows-1252 bytes of the
// record's text without its leading and trailing blanks).
struct SearchHighlight {
    const PrintItemRecord& record;
    std::string_view prefix;
    QString text;
};

// Where a highlight is written on the page: from its left to its right X,
// twips.
struct HighlightSpan {
    float left = 0;
    float right = 0;
};

// The page drawing the navigation, the search and the centering work
// through: the preview page of the view's current page, drawn at the view's
// zoom. A drawing returns its layout and changes no state of the view or the
// host; the controller applies it. A failure of reading records or loading
// pictures is held in the layout.
class PageDrawing {
public:
    virtual ~PageDrawing() = default;

    // Draws the view's current page; nothing before the job has ended.
    virtual std::optional<PageLayout> drawCurrentPage() = 0;
    // Draws `range` invisibly at the view's zoom without the records'
    // centering shifts.
    virtual PageLayout measure(RecordRange range) = 0;
    // Writes the highlight over the page drawn last; it stays until the page
    // is drawn again.
    virtual void drawHighlight(const SearchHighlight& highlight) = 0;
    // Y of the record's text on the page drawn last, twips.
    virtual float drawnY(const PrintItemRecord& record) const = 0;
    // Where the highlight is written on the page drawn last.
    virtual HighlightSpan highlightSpan(const SearchHighlight& highlight) = 0;
};

} // namespace Pavo::Internal
