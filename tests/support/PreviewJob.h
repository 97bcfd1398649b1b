#pragma once

// A recorded job written straight into the job files of a temporary
// directory, on the fallback page (11909 x 17259 twips, logical
// 11150 x 16171, page height 16848) shown in a preview area of 9600 x 5760
// twips: what the renderer tests and the render benchmark draw from.

#include "../../control/recording/JobFiles.h"
#include "../../control/recording/JobState.h"
#include "../../control/recording/PageGeometry.h"
#include "../../control/recording/PrintItemRecord.h"
#include "../../control/viewer/ViewState.h"
#include "../../platform/PrinterService.h"

#include <QTemporaryDir>

#include <optional>
#include <stdexcept>

namespace Pavo::Internal::test {

struct PageMargins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class PreviewJob {
public:
    // A job without records whose first page is page 1. Without a printer
    // width the page's logical width stands in for it.
    explicit PreviewJob(const PageMargins& margins, std::optional<float> printerLogicalWidth = std::nullopt)
    {
        if (!dir.isValid())
            throw std::runtime_error("no temporary directory for the job files");
        files.open(dir.path(), PageGeometry::kJobStartDefaultMarginsCm);
        job.startJob();
        job.firstPageNumber = 1;
        geometry.leftMargin = margins.left;
        geometry.rightMargin = margins.right;
        geometry.pageTopY = margins.top;
        geometry.bottomMargin = margins.bottom;
        geometry.pageHeight = kFallbackPageHeight;
        geometry.placeNumberLine();

        JobPageSetup setup = fallbackJobPageSetup();
        setup.printerLogicalWidth = printerLogicalWidth;
        view.viewport = Viewport{9600, 5760};
        view.pageAt100 = pageAt100(setup, geometry, view.viewport);
        view.currentPage = 1;
    }

    // Appends a record to the page being written; endPage() closes it.
    RecordNumber add(PrintItemRecord record)
    {
        record.pageNo = static_cast<int16_t>(job.pagesFinished + 1);
        files.write(++job.recordCount, record);
        return job.recordCount;
    }
    void endPage()
    {
        ++job.pagesFinished;
        job.pageLastRecord.push_back(job.recordCount);
        view.lastPageIndex = job.pagesFinished - 1;
    }
    // Ends the page being written, unless it is ended already.
    void endOpenPage()
    {
        if (static_cast<RecordNumber>(job.pageLastRecord.back()) != job.recordCount || job.pagesFinished == 0)
            endPage();
    }

    QTemporaryDir dir;
    JobFiles files;
    JobState job;
    PageGeometry geometry;
    ViewState view;
};

} // namespace Pavo::Internal::test
