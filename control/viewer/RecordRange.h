#pragma once

#include "../recording/JobState.h"
#include "../recording/PrintItemRecord.h"

#include <functional>

namespace Pavo::Internal {

// Records first..last of the job item file (1-based, both included); empty
// when first > last.
struct RecordRange {
    RecordNumber first = 1;
    RecordNumber last = 0;

    bool empty() const { return first > last; }
    bool operator==(const RecordRange&) const = default;
};

// The records of the page numbered `page` (pages are numbered from the job's
// FirstPageNumber): from the record after the previous page's last record,
// to the page's own last record, or to the job's last record for the last
// page (index lastPageIndex, counted from 0). A page below FirstPageNumber
// starts at record 1 and keeps `previous.last`. Throws PavoError (subscript
// out of range) for a page past the job's page index.
RecordRange pageRecordRange(const JobState& job, int lastPageIndex, int page, RecordRange previous);

// The page index of a job whose records are all in the item file, rebuilt
// from their PageNo: the job's pages are PageNo 1, 2, ... in record order,
// and each page ends with its last record. Fills job.recordCount,
// job.pageLastRecord and job.pagesFinished, and returns the last page index
// (pages counted from 0). Throws PavoError (invalid argument) when a record's
// PageNo is not the page of the record before it or the next one, or when
// there is no record. `pageOf(n)` gives the PageNo of record n.
int rebuildPageIndex(JobState& job, RecordNumber recordCount, const std::function<int16_t(RecordNumber)>& pageOf);

} // namespace Pavo::Internal
