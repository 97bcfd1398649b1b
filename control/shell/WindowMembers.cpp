// The control's preview window: making it, its steps of the job start and
// of the job end, and the BackColor property.

#include "ControlImpl.h"

#include "../window/PreviewWindow.h"
#include "../window/PreviewPageSource.h"
#include "../window/PrinterFrame.h"
#include "../viewer/NavigationController.h"

#include "../../platform/Colour.h"
#include "../../platform/PrinterService.h"

void PavoPP1LTR::Impl::makeWindow(QWidget& control)
{
    auto source = std::make_unique<Pavo::Internal::window::PreviewPageSource>(
        files, job, geometry, view, *services->pictures, services->screen->twipsPerPixelX(), pageCanvas.get(),
        [this] { pageCanvas->newLine(); });
    const Pavo::Internal::window::WindowContext context{*services->screen, *services->messages, *services->colours,
                                                         files,           job,
                                                         geometry,        view,
                                                         *source,         messageTable.centringNotice};
    messageRoutine = std::make_unique<Pavo::Internal::MessageRoutine>(*services->messages, messageTable);
    const Pavo::Internal::window::PrinterFrameLinks printerLinks{
        *services->printers, *services->printerSetup, *messageRoutine, [this] { return printMessages(); },
        [this](const QString& printer, const Pavo::Internal::PrintSettings& settings) {
            return printFromDialog(printer, settings);
        }};
    window = std::make_unique<Pavo::Internal::window::PreviewWindow>(context, view, printerLinks, std::move(source),
                                                                     &control);

    // Close: the job's counts went to 0 in the controller; the output
    // surface lets go of what it measured and the host's window is unloaded.
    Pavo::Internal::NavigationController& navigation = window->navigation();
    QObject::connect(&navigation, &Pavo::Internal::NavigationController::pageChanged, window.get(),
                     [this](int page) { hostSignals->pageShown(page); });
    QObject::connect(&navigation, &Pavo::Internal::NavigationController::zoomChanged, window.get(),
                     [this](int step) { hostSignals->zoomShown(step); });
    QObject::connect(&navigation, &Pavo::Internal::NavigationController::closeRequested, window.get(),
                     [this, &control] {
                         hostSignals->previewClosed();
                         pageCanvas->clear();
                         pageCanvas->forgetMeasuredTexts();
                         services->hostWindow->unload(control);
                     });
}

void PavoPP1LTR::Impl::showPageCount()
{
    window->showIndicator(pageFlowState.indicator);
}

void PavoPP1LTR::Impl::startWindow(const Pavo::Internal::JobPageSetup& page)
{
    const Pavo::Internal::Viewport viewport = window->previewArea();
    window->navigation().startJob(
        Pavo::Internal::screenFactor(*services->screen), viewport,
        Pavo::Internal::pageAt100(page, geometry, viewport, view.pageAt100.printerLogicalWidth));
    messageTable.restoreDefaults();
    hostSignals->jobStarted();
    window->startJob();
}

int32_t PavoPP1LTR::BackColor() const { return d->window->controlBackground(); }

void PavoPP1LTR::setBackColor(int32_t colour)
{
    if (!Pavo::Internal::isPlainColour(colour))
        throw PavoError(PavoError::InvalidArgument,
                        QStringLiteral("Invalid property value: BackColor %1 is not a colour 0 to 0xFFFFFF")
                            .arg(colour));
    d->window->setControlBackground(colour);
    d->propertyChanged("BackColor");
}
