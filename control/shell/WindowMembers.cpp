// The control's preview window: its steps of the job start and of the job
// end, and the BackColor property.

#include "ControlImpl.h"

#include "../window/PreviewWindow.h"
#include "../viewer/NavigationController.h"

#include "../../platform/Colour.h"
#include "../../platform/PrinterService.h"

void PavoPP1LTR::Impl::showPageCount()
{
    window->showIndicator(pageFlowState.indicator);
}

void PavoPP1LTR::Impl::startWindow(const Pavo::Internal::JobPageSetup& page)
{
    const Pavo::Internal::Viewport viewport = window->previewArea();
    // Arguments are complete before startJob stores the new page, so the printer width still held
    // in the view from the earlier job is read first; it serves when this job's page has none of
    // its own.
    window->navigation().startJob(
        viewport, Pavo::Internal::pageAt100(page, geometry, viewport, view.pageAt100.printerLogicalWidth));
    messageTable.restoreDefaults();
    // The host hears of the job once the view is reset, but before the window takes its own start
    // step.
    hostSignals->jobStarted();
    window->startJob();
}

int32_t PavoPP1LTR::BackColor() const { return d->window->controlBackground(); }

void PavoPP1LTR::setBackColor(int32_t colour)
{
    // Checked before anything changes: a rejected colour leaves the background alone and announces
    // no property change.
    if (!Pavo::Internal::isPlainColour(colour))
        throw PavoError(PavoError::InvalidArgument,
                        QStringLiteral("Invalid property value: BackColor %1 is not a colour 0 to 0xFFFFFF")
                            .arg(colour));
    d->window->setControlBackground(colour);
    d->propertyChanged("BackColor");
}

QSize PavoPP1LTR::sizeHint() const { return d->window->sizeHint(); }
QSize PavoPP1LTR::minimumSizeHint() const { return d->window->minimumSizeHint(); }
