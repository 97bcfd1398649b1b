// Opening a job: StartPavoPrintPreview.

#include "ControlImpl.h"

#include "../recording/JobOpening.h"

#include <pavo_version.h>

#include <QDir>

void PavoPP1LTR::StartPavoPrintPreview()
{
    Impl& c = *d;
    c.drawing.recordedFontName = Pavo::Internal::DrawingProperties::fallbackFontName();
    c.geometry.defaultMarginsCm = Pavo::Internal::PageGeometry::kJobStartDefaultMarginsCm;

    // A job that cannot open its files is no job: nothing of the old one stays.
    c.job.startJob();
    const Pavo::Internal::JobPageSetup page =
        Pavo::Internal::openJob(c.files, c.geometry, *c.services->printers, QDir::currentPath());

    if (c.job.firstPageNumber < 1)
        c.job.firstPageNumber = 1;
    c.geometry.reduceTwips = Pavo::Internal::PageGeometry::kDefaultReduceTwips;
    c.job.afterPage = false;
    // Page ends of the new job: no row above the page number, page numbers
    // not suppressed, the default texts, an empty page list; the formatting
    // indicator shows until the job ends.
    c.pageFlowState.startJob();
    c.headerSlots.startJob();

    Pavo::Internal::Surface& canvas = *c.pageCanvas;
    canvas.setSize(page.canvasWidth, page.canvasHeight);
    canvas.setScaleSize(page.logicalWidth, page.logicalHeight);
    canvas.clear();
    canvas.setCurrentY(c.geometry.pageTopY);
    // A job is saved only when SavePrint names the file after the start.
    c.savedPrint.close();

    c.versionText = QStringLiteral("%1.%2.%3").arg(PAVO_VERSION_MAJOR).arg(PAVO_VERSION_MINOR).arg(PAVO_VERSION_PATCH);
}
