// Opening a job: StartPavoPrintPreview.

#include "ControlImpl.h"

#include "../about/VersionText.h"
#include "../recording/JobOpening.h"

#include <QDir>

void PavoPP1LTR::StartPavoPrintPreview()
{
    Impl& c = *d;
    const Pavo::Internal::JobPageSetup page = Pavo::Internal::startRecording(
        {c.files, c.job, c.drawing, c.geometry, c.pageFlowState, c.headerSlots, *c.pageCanvas},
        *c.services->printers, QDir::currentPath());
    // A job is saved only when SavePrint names the file after the start.
    c.savedPrint.close();

    c.startWindow(page);

    c.versionText = Pavo::Internal::about::libraryVersionText();
}
