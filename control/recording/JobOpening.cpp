#include "JobOpening.h"

#include "JobFiles.h"
#include "MarginList.h"
#include "PageGeometry.h"

namespace Pavo::Internal {

JobPageSetup openJob(JobFiles& files, PageGeometry& geometry, const PrinterService& printers,
                     const QString& directory)
{
    files.open(directory, geometry.defaultMarginsCm);
    DefinitionsRecord& definitions = files.definitions();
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

} // namespace Pavo::Internal
