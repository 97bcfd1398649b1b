// Opening a job: StartPavoPrintPreview.

#include "ControlImpl.h"

#include "../recording/MarginList.h"

#include "../../platform/PrinterService.h"

#include <pavo_version.h>

#include <QDir>

#include <cmath>

namespace {

// A stored margin the margin lists cannot show (outside 0 to 4 cm, or not a
// number) is replaced by its default, so that it never reaches the page or a
// later write of the definitions file.
void replaceUnusableMargins(Pavo::Internal::DefinitionsRecord& definitions, const std::array<float, 4>& defaults)
{
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        if (!Pavo::Internal::MarginList::isValidCm(definitions.marginValues[i]))
            definitions.marginValues[i] = defaults[i];
    }
}

} // namespace

void PavoPP1LTR::StartPavoPrintPreview()
{
    Impl& c = *d;
    c.drawing.recordedFontName = Pavo::Internal::DrawingProperties::fallbackFontName();
    c.geometry.defaultMarginsCm = Pavo::Internal::PageGeometry::kJobStartDefaultMarginsCm;

    // A job that cannot open its files is no job: nothing of the old one stays.
    c.job.startJob();
    c.files.open(QDir::currentPath(), c.geometry.defaultMarginsCm);
    replaceUnusableMargins(c.files.definitions(), c.geometry.defaultMarginsCm);

    c.geometry.selectMargins(c.files.definitions());
    c.geometry.applyMarginLists();

    if (c.job.firstPageNumber < 1)
        c.job.firstPageNumber = 1;

    const Pavo::Internal::JobPageSetup page = Pavo::Internal::jobPageSetup(*c.services->printers);
    c.geometry.pageHeight = page.pageHeight;
    c.geometry.placeNumberLine();
    c.geometry.pageScaleWidth = page.logicalWidth;
    c.geometry.pageScaleHeight = page.logicalHeight;
    c.geometry.pageWidth = page.canvasWidth;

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
