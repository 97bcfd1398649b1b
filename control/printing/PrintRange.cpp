/*
 * Translates shown page numbers into record numbers through the job's page index. Subtracting the
 * first page number gives a zero-based page, while pageLastRecord counts pages from 1, so slot k
 * ends the page with zero-based index k - 1.
 */
#include "PrintRange.h"

#include "PrintSettings.h"

#include "../recording/JobState.h"

#include <algorithm>
#include <optional>

namespace Pavo::Internal {

namespace {

// PageLastRecord[index], or nothing outside the index.
std::optional<RecordNumber> lastRecordOf(const JobState& job, int index)
{
    if (index < 1 || static_cast<std::size_t>(index) >= job.pageLastRecord.size())
        return std::nullopt;
    return job.pageLastRecord[static_cast<std::size_t>(index)];
}

} // namespace

RecordRange printRecordRange(const JobState& job, int lastPageIndex, const PrintSettings& settings)
{
    const int fromIndex = settings.fromPage - settings.firstPageNumber;
    const int toIndex = settings.toPage - settings.firstPageNumber;
    RecordRange range;
    if (fromIndex == 0) {
        range.first = 1;
    } else {
        // With first page number 5 and from-page 7, fromIndex is 2, and slot 2 holds the last
        // record of page 6.
        const auto previousLast = lastRecordOf(job, fromIndex);
        if (!previousLast)
            return RecordRange{1, 0};
        range.first = *previousLast + 1;
    }
    if (toIndex == lastPageIndex + 1) {
        range.last = job.recordCount;
    } else {
        const auto last = lastRecordOf(job, toIndex + 1);
        if (!last)
            return RecordRange{1, 0};
        range.last = *last;
    }
    // Keeps the range within the recorded job whatever the page index says.
    range.last = std::min(range.last, job.recordCount);
    return range;
}

} // namespace Pavo::Internal
