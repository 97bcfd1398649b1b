#include "JobOpening.h"

#include "DrawingProperties.h"
#include "DrawingState.h"
#include "HeaderSlots.h"
#include "JobFiles.h"
#include "JobState.h"
#include "MarginList.h"
#include "PageFlowState.h"
#include "PageGeometry.h"

#include "../../platform/Surface.h"

namespace Pavo::Internal {

JobPageSetup openJob(JobFiles& files, PageGeometry& geometry, const PrinterService& printers,
                     const QString& directory)
{
    files.open(directory, geometry.defaultMarginsCm);
    return setUpJobPage(files.definitions(), geometry, printers);
}

JobPageSetup setUpJobPage(DefinitionsRecord& definitions, PageGeometry& geometry, const PrinterService& printers)
{
    for (std::size_t i = 0; i < geometry.defaultMarginsCm.size(); ++i) {
        if (!MarginList::isValidCm(definitions.marginValues[i]))
            definitions.marginValues[i] = geometry.defaultMarginsCm[i];
    }
    geometry.selectMargins(definitions);
    geometry.applyMarginLists();

    const JobPageSetup page = jobPageSetup(printers);
    geometry.pageHeight = page.pageHeight;
    geometry.placeNumberLine();
    geometry.pageScaleWidth = page.logicalWidth;
    geometry.pageScaleHeight = page.logicalHeight;
    geometry.pageWidth = page.canvasWidth;
    return page;
}

JobPageSetup startRecording(const RecordingParts& parts, const PrinterService& printers, const QString& directory)
{
    parts.drawing.recordedFontName = DrawingProperties::fallbackFontName();
    parts.geometry.defaultMarginsCm = PageGeometry::kJobStartDefaultMarginsCm;

    // A job that cannot open its files is no job: nothing of the old one stays.
    parts.job.startJob();
    const JobPageSetup page = openJob(parts.files, parts.geometry, printers, directory);

    if (parts.job.firstPageNumber < 1)
        parts.job.firstPageNumber = 1;
    parts.geometry.reduceTwips = PageGeometry::kDefaultReduceTwips;
    parts.job.afterPage = false;
    // Page ends of the new job: no row above the page number, page numbers
    // not suppressed, the default texts, an empty page list; the formatting
    // indicator shows until the job ends.
    parts.pageFlow.startJob();
    parts.headers.startJob();

    parts.canvas.setSize(page.canvasWidth, page.canvasHeight);
    parts.canvas.setScaleSize(page.logicalWidth, page.logicalHeight);
    parts.canvas.clear();
    parts.canvas.forgetMeasuredTexts();
    parts.canvas.setCurrentY(parts.geometry.pageTopY);
    return page;
}

} // namespace Pavo::Internal
