#pragma once

#include "../viewer/RecordRange.h"


namespace Pavo::Internal {

struct JobState;
struct PrintSettings;

// The records a print run replays: from the first record of the from-page
// (record 1 for the job's first page, else the one after the previous
// page's last record) to the last record of the to-page, or to the job's
// last record when the to-page is one past the last page. The settings
// must have passed rangeProblem(); a page the page index does not hold
// gives an empty range.
RecordRange printRecordRange(const JobState& job, int lastPageIndex, const PrintSettings& settings);

} // namespace Pavo::Internal
