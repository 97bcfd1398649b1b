#pragma once

#include "Extents.h"
#include "RecordRange.h"

#include <string_view>

#include <QString>

namespace Pavo::Internal {

struct PrintItemRecord;

// What a measuring render found on a page: the extents of its free-standing
// items on the page as drawn (A), the same positions started from the
// printer's width (B), their unzoomed X, and the logical widths the offsets
// are centred in. Twips.
struct PageMeasure {
    Extents canvas;
    Extents printer;
    Extents unscaled;
    float pageLogicalWidth = 0;
    float printerLogicalWidth = 0;
};

// A search hit to write over the drawn page: the found text in magenta,
// starting `prefix` into the text of `record` (Windows-1252 bytes of the
// record's text without its leading and trailing blanks).
struct SearchHighlight {
    const PrintItemRecord& record;
    std::string_view prefix;
    QString text;
};

// The page drawing the navigation, the search and the centering work
// through: the preview page of the view's current page, drawn at the view's
// zoom, with its scroll maxima set in the view. Errors of reading records or
// loading pictures reach the caller.
class PageDrawing {
public:
    virtual ~PageDrawing() = default;

    // Draws the view's current page and sets the view's scroll maxima.
    virtual void drawCurrentPage() = 0;
    // Draws `range` invisibly at the view's zoom without the records'
    // centering shifts, and returns its extents.
    virtual PageMeasure measure(RecordRange range) = 0;
    // Writes the highlight over the page drawn last; it stays until the page
    // is drawn again.
    virtual void drawHighlight(const SearchHighlight& highlight) = 0;
    // Y of the record's text on the page drawn last, twips.
    virtual float drawnY(const PrintItemRecord& record) const = 0;
};

} // namespace Pavo::Internal
