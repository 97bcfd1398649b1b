/*
 * Prints a page range by replaying recorded items onto a document that the print target begins.
 * run refuses a bad range or a shortened item file first, then draws all copies into one document,
 * checks the file again and only then calls finish. Problems told to the user end in failed; other
 * exceptions pass through to the caller. The document is local to run, so leaving early destroys
 * it unfinished.
 */
#include "PrintRun.h"

#include "PrintRange.h"

#include "../recording/JobFiles.h"
#include "../viewer/RecordReplay.h"

#include "../../platform/MessageService.h"
#include "../../platform/PrintTarget.h"
#include "../../platform/Surface.h"

#include <PavoPP1LTR/PavoError.h>

#include <optional>

namespace Pavo::Internal {

namespace {

constexpr float kTwipsPerInch = 1440;

} // namespace

PrintRun::PrintRun(PrintTarget& target, MessageService& messages, PrintMessages texts)
    : target_(target), messages_(messages), texts_(std::move(texts))
{
}

// The message is what the user sees and the problem is what the caller gets; they differ only for
// a PrintError, where the user sees the replaceable printer text and the caller the error's own
// words.
PrintOutcome PrintRun::failed(const QString& problem, const QString& message)
{
    messages_.beep();
    messages_.show(message, MessageButtons::Ok, MessageIcon::Exclamation);
    PrintOutcome outcome;
    outcome.problem = problem;
    return outcome;
}

PrintOutcome PrintRun::run(const PrintJobSource& job, int lastPageIndex, const PrintSettings& settings,
                           double previewZoom, const QString& title)
{
    // Must come before the range is looked up: printRecordRange answers an unknown page with an
    // empty range and gives no reason.
    if (const auto problem = rangeProblem(settings, lastPageIndex))
        return failed(*problem, *problem);
    const RecordRange range = printRecordRange(job.job, lastPageIndex, settings);
    // An item file cut short by another process would print its missing
    // records as blank sheets: told before a sheet is begun, and once more
    // before the document is delivered, for a cut while it was drawn.
    const auto cutShort = [&job, &range]() -> std::optional<QString> {
        if (range.empty())
            return std::nullopt;
        try {
            job.files.requireRecordsThrough(range.last);
        } catch (const PavoError& e) {
            return e.message();
        }
        return std::nullopt;
    };
    if (const auto problem = cutShort())
        return failed(*problem, *problem);
    // The flags are indexed by record number; a number beyond them ends no page.
    const auto endsPage = [&job](RecordNumber n) {
        const auto index = static_cast<std::size_t>(n);
        return index < job.job.pageEndFlags.size() && job.job.pageEndFlags[index];
    };

    try {
        // Owned inside the try block, so the document is already destroyed when a handler below
        // shows its message.
        std::unique_ptr<PrintDocument> document = target_.begin(title, settings.quality, settings.setup);
        Surface& page = document->surface();
        RecordReplay replay(page, job.files, job.geometry, job.pictures);
        ReplaySettings replaySettings;
        replaySettings.rules = ReplayRules::Printer;
        // Zoom and centering shift both follow zoomDefined and must change together, since the
        // printer shifts belong to the preview's zoom.
        replaySettings.zoom = settings.zoomDefined ? previewZoom : 1.0;
        replaySettings.zoomOptions = job.zoomOptions;
        replaySettings.shift = settings.zoomDefined ? CenteringShift::Printer : CenteringShift::Spare;
        replaySettings.pageNumberLineY = job.numberLineY;
        replaySettings.monochrome = settings.monochrome;
        replaySettings.screenTwipsPerPixelX = job.screenTwipsPerPixelX;
        // At 600 dpi this gives 1440 / 600 = 2.4 twips per pixel.
        replaySettings.printerTwipsPerPixelX = kTwipsPerInch / static_cast<float>(document->resolutionDpi());
        replay.setSettings(replaySettings);

        // The counter is an int because a 16-bit one could never pass a limit of 32767 copies.
        for (int copy = 1; copy <= settings.copies; ++copy) {
            for (RecordNumber n = range.first; n <= range.last; ++n) {
                // The loop goes on after the number returned, and the page end is tested for that
                // record, not for the one passed in.
                n = replay.replayRecord(n, range.last);
                if (endsPage(n))
                    document->newPage();
            }
            // Something on the sheet: the next copy starts on a fresh one.
            if (page.currentY() > 0)
                document->newPage();
        }
        if (const auto problem = cutShort())
            return failed(*problem, *problem);
        document->finish();
        PrintOutcome outcome;
        outcome.printed = true;
        outcome.sheets = document->pagesStarted();
        return outcome;
    } catch (const PrinterSetupRefused& e) {
        const QString problem = QString::fromStdString(e.what());
        PrintOutcome outcome = failed(problem, problem);
        outcome.setupRefused = true;
        return outcome;
    } catch (const PrintError& e) {
        return failed(QString::fromStdString(e.what()), texts_.printerProblem);
    }
}

} // namespace Pavo::Internal
