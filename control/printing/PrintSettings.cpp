/*
 * Builds the settings of a print run, either from fixed values or from the dialog's raw entries,
 * and tests their page range. The factories only convert: a reversed range or a page outside the
 * job is left for rangeProblem to find. Neither sets the printer setup, which keeps its default
 * until a caller fills it in.
 */
#include "PrintSettings.h"

#include "CopiesBox.h"
#include "QualityList.h"

#include <algorithm>
#include <cmath>

namespace Pavo::Internal {

PrintSettings PrintSettings::withoutPreview(int lastPageIndex, int printerColourMode)
{
    PrintSettings settings;
    settings.copies = 1;
    settings.quality = PrintQuality{};
    settings.zoomDefined = false;
    settings.monochrome = monochromeFor(printerColourMode);
    settings.firstPageNumber = 1;
    settings.fromPage = 1;
    // For three pages lastPageIndex is 2 and the to-page 4, which printRecordRange takes as the
    // job's last record.
    settings.toPage = static_cast<int16_t>(lastPageIndex + 2);
    return settings;
}

PrintSettings PrintSettings::fromDialog(const QString& copiesText, int qualityEntry, int zoomPrintingEntry,
                                        const QString& fromPageText, const QString& toPageText,
                                        int printerColourMode, int16_t firstPageNumber)
{
    // A page list's text is a shown page number, below 1 too for a job
    // numbered from there; one that a 16-bit page cannot hold reads as 0.
    const auto page = [](const QString& text) {
        const double value = std::nearbyint(copies::leadingNumber(text));
        // The range is tested before the cast, because converting a double that does not fit an
        // int16_t is undefined.
        return static_cast<int16_t>(value >= -32768 && value <= 32767 ? value : 0);
    };
    PrintSettings settings;
    settings.copies = copies::fromText(copiesText);
    settings.quality = quality::forEntry(qualityEntry);
    // No selection (-1) prints at zoom 1, like entry 0.
    settings.zoomDefined = zoomPrintingEntry == 1;
    settings.monochrome = monochromeFor(printerColourMode);
    settings.firstPageNumber = firstPageNumber;
    settings.fromPage = page(fromPageText);
    settings.toPage = page(toPageText);
    return settings;
}

QStringList pageEntries(int firstPageNumber, int lastPageIndex)
{
    QStringList entries;
    for (int i = 0; i <= lastPageIndex; ++i)
        entries << QString::number(firstPageNumber + i);
    return entries;
}

std::optional<QString> rangeProblem(const PrintSettings& settings, int lastPageIndex)
{
    // Worked out in int, so that last + 1 cannot overflow 16 bits.
    const int first = settings.firstPageNumber;
    // The last page, or one past it (which reaches the job's last record).
    const int last = first + lastPageIndex;
    // Past this test the to-page is not below the from-page, so the next one needs no lower limit
    // for it.
    if (settings.fromPage > settings.toPage)
        return QStringLiteral("The first page to print (%1) comes after the last one (%2).")
            .arg(settings.fromPage)
            .arg(settings.toPage);
    // With pages 1 to 3, a to-page of 4 is accepted but a from-page of 4 is not.
    if (settings.fromPage < first || settings.fromPage > last || settings.toPage > last + 1)
        return QStringLiteral("The job has the pages %1 to %2 only.").arg(first).arg(last);
    return std::nullopt;
}

} // namespace Pavo::Internal
