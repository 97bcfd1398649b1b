#pragma once

#include "PageLayout.h"

#include "../recording/PrintItemRecord.h"

#include <functional>
#include <vector>

namespace Pavo::Internal {

class JobFiles;
struct JobState;

// The shifts that centre a page's content, twips: for the preview, the
// extent of the free-standing items (A) centred in the width of the page as
// drawn; for the printer, the same positions (B) centred in the printer's
// width; and the unzoomed extent centred in the printer's width, for a print
// at 100 % whatever the preview's zoom.
struct CenteringShifts {
    float preview = 0;
    float printer = 0;
    float unzoomed = 0;
};

CenteringShifts centeringShifts(const PageLayout& measured);

// Page centering: every free-standing item of a page moves sideways by one
// amount, so that the page's content stands in the middle of the page. Each
// page is drawn once invisibly and measured, and its shifts are written into
// every record of the page in place (CenterShiftPreview, CenterShiftPrinter,
// CenterShiftSpare and Centered). Items that keep their own place (NoCenter
// 1: right- and left-aligned items, rows from margin to margin or as the
// last text, DontConsiderForCenter items) and centred texts get shifts of 0.
class PageCentering {
public:
    // Called at each record of a run of several pages: value from 0 to the
    // last page index of the run (1-based), reaching k at the last record of
    // page k.
    using Progress = std::function<void(int value)>;

    // The layout of a measuring render of `range` (see PageDrawing), in
    // force when it returns; it throws what ended the render.
    using Measure = std::function<PageLayout(RecordRange range)>;

    PageCentering(JobFiles& files, const JobState& job, Measure measure);

    // Centres pages `from` to `to`, 1-based page indexes of finished pages.
    // Errors of measuring, reading or writing end the run and reach the
    // caller; the pages before stay centred. Throws PavoError (subscript out
    // of range) for a page the job has not finished.
    void centre(int from, int to, const Progress& progress = {});

private:
    void writeShifts(RecordNumber first, RecordNumber last, const CenteringShifts& shifts, int page,
                     const Progress& progress);

    static constexpr std::size_t kBlockRecords = 1024;
    JobFiles& files_;
    const JobState& job_;
    Measure measure_;
    std::vector<unsigned char> block_;
};

} // namespace Pavo::Internal
