#pragma once

#include "Extents.h"
#include "RecordRange.h"
#include "RecordReplay.h"
#include "ViewState.h"

#include <exception>

namespace Pavo::Internal {

struct JobState;
struct PageGeometry;

// What one render of the preview page found, as a value: nothing of it is
// in force until it is applied. Twips.
struct PageLayout {
    // The records drawn.
    RecordRange range;
    // The extents of the page's free-standing items (see ViewState), and the
    // widths their offsets are centred in.
    Extents canvasExtents;
    Extents printerExtents;
    Extents unscaledExtents;
    float pageLogicalWidth = 0;
    float printerLogicalWidth = 0;
    // Where the last text drawn began and ended.
    LastText lastText;
    // The scroll maxima of the page as sized, and the positions kept within
    // them (a centred page at 70 % and more scrolled to its middle).
    ScrollState scroll;
    // For the host: the page-number line and break limit in force (at the
    // zoomed bottom of the page while a zoomed height is shown, as
    // currentYofPageNumber reports it), and whether the whole page was
    // drawn, which ends gtAfterPage.
    float pageNumberLineY = 0;
    float pageBreakY = 0;
    bool pageDrawn = false;
    // What ended the render part way (records unreadable, a picture not
    // loaded); the page is partly drawn and the rest above still holds.
    std::exception_ptr failure;
};

// The one step that puts a layout in force: the view takes the extents, the
// last text, the range and the scroll; the host's page geometry takes the
// page-number line and break limit; the job's gtAfterPage ends when the whole
// page was drawn. Then a failure of the render reaches the caller.
void applyLayout(const PageLayout& layout, ViewState& view, PageGeometry& geometry, JobState& job);

} // namespace Pavo::Internal
