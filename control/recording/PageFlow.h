#pragma once

#include <cstdint>

namespace Pavo::Internal {

class Dispatcher;
class PageHeaders;
class TextPlacement;
struct DrawingState;
struct JobState;
struct PageFlowState;
struct PageGeometry;

// Page breaks and the end of a job. Every finished page gets, as ordinary
// records on the page-number line: an optional row of one character above
// the page number, the page number between two hyphens ("-7-") centred
// between the margins, and the footers; and the job notes its last record.
//
// Landmarks (twips, from the page geometry): a page starts at PageTopY; the
// page number stands on PageNumberLineY; a page counts as full below
// PageBreakY (1800 twips above that line).
class PageFlow {
public:
    PageFlow(Dispatcher& dispatcher, TextPlacement& placement, DrawingState& drawing, JobState& job,
             const PageGeometry& geometry, PageFlowState& state, PageHeaders& headers);

    // Breaks the page and prints the header block when the canvas stands
    // below PageBreakY - ReduceTwips.
    void checkMin1();
    // Breaks the page and prints the header block when the canvas stands
    // below PageBreakY but still above PageNumberLineY; from the page-number
    // line down it does nothing.
    void checkMin2();
    // Finishes the page and starts the next one at PageTopY, X 0. Prints no
    // header. Throws PavoError (overflow) for a 32768th page and changes
    // nothing then.
    void printPage();
    // Recording's part of the job's end: finishes the last page unless it
    // is empty, makes the item file whole, fills the page list and hides
    // the formatting indicator. The control shows the preview after it.
    void printLastPage();
    // FirstPageNumber: the number shown on the job's first page. Throws
    // PavoError (overflow) and keeps the number in force when a page the
    // job has finished would be numbered past 32767; a page still to be
    // finished is refused when it is finished.
    void setFirstPageNumber(int16_t number);

    // The page-number block and the footers of the page being finished.
    // Throws PavoError (overflow) and changes nothing when the job has no
    // room for the page or its records, or the page's number would pass
    // 32767 (the page lists and the print run count pages in 16 bits, and
    // would drop it). The canvas gets back its font name, size and colour;
    // bold, italic and underline stay as the page-number line left them.
    void finishPage();

private:
    // The row above the page number, the count in the formatting indicator
    // and the page number of finished page `finished` (1-based).
    void printPageNumber(int16_t finished);
    void printFooters();
    // Records the page end needs; the job must have room for them before
    // the first is written, so that a page is never half finished.
    int recordsForPageEnd() const;

    Dispatcher& dispatcher_;
    TextPlacement& placement_;
    DrawingState& drawing_;
    JobState& job_;
    const PageGeometry& geometry_;
    PageFlowState& state_;
    PageHeaders& headers_;
};

} // namespace Pavo::Internal
