/*
 * Maps page numbers to record ranges through job.pageLastRecord, whose entry k is the last record
 * of the k-th page, after a leading 0; rebuildPageIndex fills that table and pageRecordRange reads
 * it.
 */
#include "RecordRange.h"

#include <PavoPP1LTR/PavoError.h>

namespace Pavo::Internal {

RecordRange pageRecordRange(const JobState& job, int lastPageIndex, int page, RecordRange previous)
{
    const int d = page - job.firstPageNumber;
    const auto entry = [&job, page](int k) {
        if (k < 0 || static_cast<std::size_t>(k) >= job.pageLastRecord.size())
            throw PavoError(PavoError::SubscriptOutOfRange,
                            QStringLiteral("Subscript out of range: page %1 is not a page of the job").arg(page));
        return job.pageLastRecord[static_cast<std::size_t>(k)];
    };

    RecordRange range = previous;
    // With entries 0, 4, 9 and first page number 1, page 1 is records 1 to 4 and page 2 starts at
    // 5.
    range.first = d > 0 ? entry(d) + 1 : 1;
    if (d == lastPageIndex)
        range.last = job.recordCount;
    else if (d >= 0)
        range.last = entry(d + 1);
    return range;
}

int rebuildPageIndex(JobState& job, RecordNumber recordCount, const std::function<int16_t(RecordNumber)>& pageOf)
{
    if (recordCount < 1)
        throw PavoError(PavoError::InvalidArgument, QStringLiteral("The job item file holds no record"));

    job.pageLastRecord.assign(1, 0);
    int16_t page = 0;
    for (RecordNumber n = 1; n <= recordCount; ++n) {
        const int16_t pageNo = pageOf(n);
        if (pageNo == page + 1) {
            page = pageNo;
            job.pageLastRecord.push_back(n);
        } else if (pageNo != page || page == 0) {
            // page is 0 only until the first page begins, so a first record on page 0 is refused
            // here rather than overwriting the leading 0.
            throw PavoError(PavoError::InvalidArgument,
                            QStringLiteral("Record %1 is on page %2, but the record before it is on page %3")
                                .arg(n)
                                .arg(pageNo)
                                .arg(page));
        }
        job.pageLastRecord.back() = n;
    }
    job.recordCount = recordCount;
    job.pagesFinished = page;
    // The first record must open page 1, so this is at least 0.
    return page - 1;
}

} // namespace Pavo::Internal
