#include "PageCentering.h"

#include "PageLayout.h"

#include "../recording/JobFiles.h"
#include "../recording/JobState.h"

#include <PavoPP1LTR/PavoError.h>

#include <algorithm>
#include <cmath>

namespace Pavo::Internal {

namespace {

float centeredIn(float width, const Extents& extents)
{
    return (width - (extents.max - extents.min)) / 2 - extents.min;
}

} // namespace

CenteringShifts centeringShifts(const PageLayout& measured)
{
    return {centeredIn(measured.pageLogicalWidth, measured.canvasExtents),
            centeredIn(measured.printerLogicalWidth, measured.printerExtents),
            centeredIn(measured.printerLogicalWidth, measured.unscaledExtents)};
}

PageCentering::PageCentering(JobFiles& files, const JobState& job, Measure measure)
    : files_(files), job_(job), measure_(std::move(measure))
{
}

void PageCentering::centre(int from, int to, const Progress& progress)
{
    if (from < 1 || to > job_.pagesFinished || static_cast<std::size_t>(to) >= job_.pageLastRecord.size())
        throw PavoError(PavoError::SubscriptOutOfRange,
                        QStringLiteral("Subscript out of range: pages %1 to %2 are not finished pages of the job")
                            .arg(from)
                            .arg(to));
    const bool several = from < to;
    for (int k = from; k <= to; ++k) {
        const RecordRange range{k > 1 ? job_.pageLastRecord[static_cast<std::size_t>(k - 1)] + 1 : 1,
                                job_.pageLastRecord[static_cast<std::size_t>(k)]};
        const CenteringShifts shifts = centeringShifts(measure_(range));
        writeShifts(range.first, range.last, shifts, k, several ? progress : Progress{});
    }
}

void PageCentering::writeShifts(RecordNumber first, RecordNumber last, const CenteringShifts& shifts, int page,
                                const Progress& progress)
{
    constexpr std::size_t kRecord = PrintItemRecord::kFileSize;
    int shown = -1;
    // Decoded one after the other into the one record, whose text fields
    // keep their buffers.
    PrintItemRecord record;
    // The page's records are read in blocks and written back one by one: a
    // write empties the item file's read-ahead, so reading them singly
    // would read each block again after every write.
    for (RecordNumber blockFirst = first; blockFirst <= last;) {
        const auto count = std::min<std::size_t>(kBlockRecords, static_cast<std::size_t>(last - blockFirst) + 1);
        block_.resize(count * kRecord);
        const RecordNumber got = files_.readRecords(blockFirst, block_);
        if (static_cast<std::size_t>(got) < count)
            throw files_.cutShort(blockFirst + got);
        for (std::size_t i = 0; i < count; ++i) {
            const RecordNumber r = blockFirst + static_cast<RecordNumber>(i);
            if (progress) {
                // Single precision, as the bar has always been fed.
                const int value = static_cast<int>(std::nearbyint(static_cast<float>(r) * static_cast<float>(page) /
                                                                  static_cast<float>(last)));
                if (value != shown) {
                    shown = value;
                    progress(value);
                }
            }
            record.decodeFrom(block_.data() + i * kRecord);
            // Items that keep their own place, and centred texts, do not move.
            const bool keepsPlace = record.noCenter == 1 || record.alignH == static_cast<int16_t>(AlignMode::Centre);
            record.centerShiftPreview = keepsPlace ? 0.0f : shifts.preview;
            record.centerShiftPrinter = keepsPlace ? 0.0f : shifts.printer;
            record.centerShiftSpare = keepsPlace ? 0.0f : shifts.unzoomed;
            record.centered = -1;
            files_.write(r, record);
        }
        blockFirst += static_cast<RecordNumber>(count);
    }
}

} // namespace Pavo::Internal
