#pragma once

#include "../recording/PrintItemRecord.h"

#include <QString>

#include <functional>
#include <string>

namespace Pavo::Internal {

class JobFiles;
class PictureLoader;
class Surface;
struct JobState;
struct PageGeometry;
struct ViewState;

// Draws one recorded page onto the preview page at the view's zoom factor z
// and zoom options. Nothing is laid out afresh: each record is replayed with
// its position and font size multiplied by z plus the page's centering
// shift; only what depends on the page width is placed again (right,
// centred and mixed-language lines, texts between two points, character
// rows, pictures and shapes by their alignment). Margins are never zoomed.
//
// A render also sizes the preview page for the zoom and the screen factor,
// sets the view's scroll maxima (and the horizontal position of a centred
// page), and measures the extents of the page's free-standing items for page
// centering. While a zoomed height is shown, the geometry's PageNumberLineY
// and PageBreakY stand at the zoomed bottom of the page.
//
// Records are read through the job files, one read per record. Errors of
// reading a record or loading a picture end the render with the page partly
// drawn, and reach the caller. A record's font that this machine cannot
// serve is drawn in "Ms Sans Serif", an illegal colour in black, and a
// zoomed size below 1 point at 1 point, so that a page always shows.
class PageRenderer {
public:
    // Where the records to draw come from.
    enum class Range {
        CurrentPage,   // the view's current page, from the job's page index
        Preset,        // view.range as page centering set it
    };

    // Everything is borrowed and must outlive the renderer. The renderer
    // writes the view's results, the geometry's PageNumberLineY and
    // PageBreakY, and clears the job's afterPage flag.
    PageRenderer(Surface& page, JobFiles& files, JobState& job, PageGeometry& geometry, ViewState& view,
                 const PictureLoader& pictures);

    // The hidden page canvas, which the renderer keeps as large as the
    // preview page; none by default.
    void setPageCanvas(Surface* canvas) { pageCanvas_ = canvas; }
    // Run after every text that ends its line (the control's JumpToNextLine,
    // which moves the hidden canvas only); nothing by default.
    void setLineEndAction(std::function<void()> action) { lineEnd_ = std::move(action); }

    void render(Range range = Range::CurrentPage);

private:
    // Sizes the preview page for the zoom, the options and the screen, and
    // sets the scroll maxima; starts the extents.
    void sizePage();
    // Draws record `number` of a page that ends at `last`; a mixed-language
    // run moves `number` on to the run's last record.
    void drawRecord(RecordNumber& number, RecordNumber last);

    void readRecord(RecordNumber number);
    void applyRecordState();
    void trackExtents();
    // The record's text without trailing blanks.
    const QString& itemText();

    void drawText(bool endsLine);
    void drawBoxedText();
    // Draws the mixed-language run that starts at `first`; returns its last
    // record, which is left in the buffer.
    RecordNumber drawMixedRun(RecordNumber first, RecordNumber last);
    void drawCharacterRow();
    void drawPicture();
    void drawShape();

    Surface& page_;
    JobFiles& files_;
    JobState& job_;
    PageGeometry& geometry_;
    ViewState& view_;
    const PictureLoader& pictures_;
    Surface* pageCanvas_ = nullptr;
    std::function<void()> lineEnd_;

    // The record being drawn and what the render derived for it.
    PrintItemRecord record_;
    QString text_;
    bool textConverted_ = false;
    // The font name bytes last applied, so that a run of records in one
    // font does not set it again.
    std::string appliedFontName_;
    float zoom_ = 1;
    float xOffset_ = 0;
    float unscaledX_ = 0;
};

} // namespace Pavo::Internal
