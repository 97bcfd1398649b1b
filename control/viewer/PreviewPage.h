#pragma once

#include "RecordReplay.h"

#include <functional>

namespace Pavo::Internal {

class JobFiles;
class PictureLoader;
class Surface;
struct JobState;
struct PageGeometry;
struct ViewState;

// The preview page: draws the view's page at the view's zoom factor z and
// zoom options, as the preview shows it (the control's RenderPage).
//
// A render, in order:
// 1. sizes the page surface for the zoom, the options and the screen
//    factor, and sets the view's scroll maxima; the extents start at the
//    page's width (and the printer's);
// 2. finds the page's records (or takes the preset range) and replays them
//    under preview rules with the records' preview centering shifts (none
//    while page centering measures);
// 3. takes what the replay measured into the view: the extents, the last
//    text drawn, and the scroll to the middle of a centred page at 70 % and
//    more;
// 4. applies to the control what a render changes for the host: the
//    page-number line and break limit in force (at the zoomed bottom of the
//    page while a zoomed height is shown, as currentYofPageNumber reports
//    it), and gtAfterPage cleared.
// When the records cannot be read or a picture not loaded, the error
// reaches the caller after steps 3 and 4 (without clearing gtAfterPage),
// with the page partly drawn; an item file that no longer holds the page's
// last record (cut short by another process) is that error before anything
// is drawn.
class PreviewPage {
public:
    // Where the records to draw come from.
    enum class Range {
        CurrentPage,   // the view's current page, from the job's page index
        Preset,        // view.range as page centering set it
    };

    // Everything is borrowed and must outlive the preview page. The job and
    // the geometry are written only in step 4.
    PreviewPage(Surface& page, JobFiles& files, JobState& job, PageGeometry& geometry, ViewState& view,
                const PictureLoader& pictures);

    // The hidden page canvas, which is kept as large as the preview page;
    // none by default.
    void setPageCanvas(Surface* canvas) { pageCanvas_ = canvas; }
    // Run after every text that ends its line (the control's JumpToNextLine,
    // which moves the hidden canvas only); nothing by default.
    void setLineEndAction(std::function<void()> action) { replay_.setLineEndAction(std::move(action)); }

    void render(Range range = Range::CurrentPage);

private:
    // Step 1; gives the replay its settings for this render.
    void sizePage();
    // Step 3.
    void takeReplayResults();
    // Step 4; gtAfterPage is cleared only after a whole page was drawn.
    void applyToControl(bool pageDrawn);

    Surface& page_;
    JobFiles& files_;
    JobState& job_;
    PageGeometry& geometry_;
    ViewState& view_;
    Surface* pageCanvas_ = nullptr;
    RecordReplay replay_;
    // The break limit that goes with the page-number line in force.
    float pageBreakY_ = 0;
};

} // namespace Pavo::Internal
