#pragma once

// Draws the pages of a job item file onto Qt images for the fuzz targets:
// each page as the preview page draws it, and its records once more under
// the printer's rules, as the print run replays them. The fallback page
// without a printer, margins 1.5, 1.5, 1.5 and 3.5 cm, a screen 9600 twips
// wide. Errors the replay reports (PavoError, PictureError) end a page and
// are not findings; anything else reaches the fuzzer.

#include "../control/recording/JobFiles.h"
#include "../control/recording/JobState.h"
#include "../control/recording/PageGeometry.h"
#include "../control/viewer/PageAt100.h"
#include "../control/viewer/PreviewPage.h"
#include "../control/viewer/RecordReplay.h"
#include "../control/viewer/RecordRange.h"
#include "../control/viewer/ViewState.h"
#include "../platform/PictureLoader.h"
#include "../platform/PrinterService.h"
#include "../platform/qt/QtImageSurface.h"

#include <PavoPP1LTR/PavoError.h>

#include <QByteArray>
#include <QDir>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Pavo::Internal::fuzz {

// At most this many pages of a job are drawn: the first ones and the last.
inline constexpr int kMostPagesDrawn = 4;

// `items` are the bytes of a job item file (a last partial record reads as
// zeros after its bytes). The records' pages are taken as they stand where
// they follow one another (the same page or the next); a record on any other
// page is counted on the page of the record before it. `scratch` is a
// directory for the renderer's own job files.
inline void drawJobPages(const QByteArray& items, const QString& scratch, int zoomStep, const ZoomOptions& options,
                         const PictureLoader& pictures)
{
    constexpr std::size_t kRecord = PrintItemRecord::kFileSize;
    const auto count = static_cast<RecordNumber>(
        std::min<std::size_t>((static_cast<std::size_t>(items.size()) + kRecord - 1) / kRecord, kMaxRecords));
    if (count == 0)
        return;

    JobFiles files;
    files.open(scratch, PageGeometry::kJobStartDefaultMarginsCm);
    std::vector<int16_t> pages;
    int16_t page = 0;
    for (RecordNumber n = 1; n <= count; ++n) {
        PrintItemRecord::Bytes bytes{};
        const std::size_t at = static_cast<std::size_t>(n - 1) * kRecord;
        std::copy_n(items.constData() + at, std::min(kRecord, static_cast<std::size_t>(items.size()) - at), bytes.begin());
        const PrintItemRecord record = PrintItemRecord::decode(bytes);
        if (record.pageNo == page + 1 || page == 0)
            page = static_cast<int16_t>(page + 1);
        pages.push_back(page);
        files.write(n, record);
    }

    JobState job;
    job.startJob();
    job.firstPageNumber = 1;
    ViewState view;
    view.lastPageIndex =
        rebuildPageIndex(job, count, [&pages](RecordNumber n) { return pages[static_cast<std::size_t>(n - 1)]; });

    PageGeometry geometry;
    geometry.selectMargins(files.definitions());
    geometry.applyMarginLists();
    const JobPageSetup setup = fallbackJobPageSetup();
    geometry.pageHeight = setup.pageHeight;
    geometry.placeNumberLine();
    geometry.pageScaleWidth = setup.logicalWidth;
    geometry.pageScaleHeight = setup.logicalHeight;
    geometry.pageWidth = setup.canvasWidth;
    view.viewport = Viewport{setup.canvasWidth, setup.canvasHeight};
    view.pageAt100 = pageAt100(setup, geometry, view.viewport);
    view.zoom = (zoomStep * 10 + 20) / 100.0;
    view.zoomOptions = options;

    QtImageSurface surface;
    PreviewPage preview(surface, files, job, geometry, pictures);
    QtImageSurface paper;
    paper.setSize(setup.canvasWidth, setup.canvasHeight);
    RecordReplay print(paper, files, geometry, pictures);
    ReplaySettings printing;
    printing.rules = ReplayRules::Printer;
    printing.zoom = view.zoom;
    printing.zoomOptions = options;
    printing.shift = CenteringShift::Printer;
    printing.pageNumberLineY = view.pageAt100.numberLineY;
    printing.monochrome = zoomStep % 2 == 1;
    RecordRange previous;
    for (int p = 1; p <= job.pagesFinished; ++p) {
        if (p > kMostPagesDrawn && p != job.pagesFinished)
            continue;
        view.currentPage = p;
        try {
            applyLayout(preview.render(view), view, geometry, job);
        } catch (const PavoError&) {
        } catch (const PictureError&) {
        }
        try {
            previous = pageRecordRange(job, view.lastPageIndex, p, previous);
            print.setSettings(printing);
            for (RecordNumber n = previous.first; n <= previous.last; ++n)
                n = print.replayRecord(n, previous.last);
        } catch (const PavoError&) {
        } catch (const PictureError&) {
        }
    }
}

} // namespace Pavo::Internal::fuzz
