#pragma once

#include "PageDrawing.h"

namespace Pavo::Internal {

class Surface;
struct PageGeometry;

// Magenta, 0x00BBGGRR.
inline constexpr int32_t kHighlightColour = 0x00FF00FF;

// Y of a record's text as the page draws it (twips): measured up from the
// page-number line for the page-number line and footers, the recorded Y
// for items that keep it at every zoom, else zoom × the recorded Y.
float drawnTextY(const PrintItemRecord& record, float zoom, float pageNumberLineY);

// Writes the highlight on `page` in the record's font at `zoom`, where the
// page drew the record's text: right- and left-aligned and centred texts
// where their alignment placed them, every other text at its zoomed X plus
// its centering shift, and then past the leading blanks and `prefix`.
void drawSearchHighlight(Surface& page, const SearchHighlight& highlight, float zoom, const PageGeometry& geometry,
                         float pageNumberLineY);

} // namespace Pavo::Internal
