#include "HostSignals.h"

#include <PavoPP1LTR/PavoPP1LTR.h>

namespace Pavo::Internal {

void HostSignals::pageShown(int page)
{
    // The navigation tells every drawing, also of the page already shown.
    if (page == lastPage_)
        return;
    lastPage_ = page;
    emit control_.currentPageChanged(page);
}

void HostSignals::zoomShown(int step)
{
    if (step == lastZoom_)
        return;
    lastZoom_ = step;
    emit control_.zoomChanged(step);
}

void HostSignals::jobEnded(int pages) { emit control_.jobEnded(pages); }

void HostSignals::printFinished(bool ok, int sheets) { emit control_.printFinished(ok, sheets); }

void HostSignals::previewClosed() { emit control_.previewClosed(); }

} // namespace Pavo::Internal
