#pragma once

#include "PageLayout.h"
#include "RecordReplay.h"

#include <functional>
#include <optional>

namespace Pavo::Internal {

class JobFiles;
class PictureLoader;
class Surface;
struct JobState;
struct PageGeometry;
struct ViewState;

// The preview page: draws the view's page at the view's zoom factor z and
// zoom options, as the preview shows it (the control's RenderPage), and
// returns what it found; it writes no state but the surface's.
//
// A render, in order:
// 1. sizes the page surface for the zoom and the options (the paper's page
//    on every screen), and finds the scroll maxima; the extents start at
//    the page's width (and the printer's);
// 2. finds the page's records (or takes the range to measure) and replays
//    them under preview rules with the records' preview centering shifts
//    (none while page centering measures);
// 3. takes what the replay measured: the extents, the last text drawn, and
//    the scroll to the middle of a centred page at 70 % and more;
// 4. names what the render puts in force for the host: the page-number line
//    and break limit (at the zoomed bottom of the page while a zoomed height
//    is shown, magnified with the page when all three zoom options are on),
//    and, for a page drawn to its end, gtAfterPage cleared.
// The layout is put in force by applyLayout. When the records cannot be
// read or a picture not loaded, the layout holds the failure, with the page
// partly drawn and steps 3 and 4 as far as they went; an item file that no
// longer holds the page's last record (cut short by another process) is
// that failure before anything is drawn.
class PreviewPage {
public:
    // Everything is borrowed and must outlive the preview page.
    PreviewPage(Surface& page, JobFiles& files, const JobState& job, const PageGeometry& geometry,
                const PictureLoader& pictures);

    // The hidden page canvas, which is kept as large as the preview page;
    // none by default.
    void setPageCanvas(Surface* canvas) { pageCanvas_ = canvas; }
    // Run after every text that ends its line (the control's JumpToNextLine,
    // which moves the hidden canvas only); nothing by default.
    void setLineEndAction(std::function<void()> action) { replay_.setLineEndAction(std::move(action)); }

    // The view's current page, from the job's page index.
    [[nodiscard]] PageLayout render(const ViewState& view);
    // Page centering's measuring render of `range`: without the records'
    // centering shifts.
    [[nodiscard]] PageLayout measure(const ViewState& view, RecordRange range);

private:
    PageLayout layOut(const ViewState& view, std::optional<RecordRange> measured);
    // Step 1; gives the replay its settings for this render.
    void sizePage(const ViewState& view, bool measuring, PageLayout& layout);
    // Step 3.
    void takeReplayResults(const ViewState& view, PageLayout& layout) const;

    Surface& page_;
    JobFiles& files_;
    const JobState& job_;
    RecordReplay replay_;
    Surface* pageCanvas_ = nullptr;
};

} // namespace Pavo::Internal
