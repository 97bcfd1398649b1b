#pragma once

#include "PageDrawing.h"
#include "ReplaySettings.h"

namespace Pavo::Internal {

class Surface;
struct PageGeometry;
struct ViewState;

// Magenta, 0x00BBGGRR.
inline constexpr int32_t kHighlightColour = 0x00FF00FF;

// The settings the preview page of `view` was drawn with, as far as a
// highlight reads them: its zoom, its zoom options and the page-number line
// in force.
ReplaySettings shownPageSettings(const ViewState& view, float pageNumberLineY);

// Y of a record's text as a page replayed with `settings` draws it (twips):
// measured up from the settings' page-number line for the page-number line
// and footers, the recorded Y for items that keep it at every zoom, else
// zoom × the recorded Y.
float drawnTextY(const PrintItemRecord& record, const ReplaySettings& settings);

// Where the highlight is written on `page` in the record's font, where a
// page replayed with `settings` drew the record's text: right- and
// left-aligned and centred texts where their alignment placed them, every
// other text at its zoomed X plus its centering shift, and then past the
// leading blanks and `prefix`. Leaves `page` in the highlight's font and
// colour with its pen at the highlight's start.
HighlightSpan placeSearchHighlight(Surface& page, const SearchHighlight& highlight, const ReplaySettings& settings,
                                   const PageGeometry& geometry);

// Writes the highlight on `page` where placeSearchHighlight places it.
void drawSearchHighlight(Surface& page, const SearchHighlight& highlight, const ReplaySettings& settings,
                         const PageGeometry& geometry);

} // namespace Pavo::Internal
