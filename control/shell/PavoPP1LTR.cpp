#include "ControlImpl.h"

#include "../window/PreviewPageSource.h"
#include "../window/PreviewWindow.h"
#include "../window/PrinterFrame.h"
#include "../viewer/NavigationController.h"

#include <stdexcept>

namespace {

std::unique_ptr<Pavo::Internal::ControlServices> completed(std::unique_ptr<Pavo::Internal::ControlServices> services)
{
    if (!services)
        services = std::make_unique<Pavo::Internal::ControlServices>();
    services->completeWithQt();
    return services;
}

// The control made on given services: its constructor taking the state is
// protected, so the factory reaches it through this class, which keeps a
// view of that state for the library's own tools and tests.
class ControlOnServices final : public PavoPP1LTR {
public:
    ControlOnServices(std::unique_ptr<Pavo::Internal::ControlServices> services, QWidget* parent)
        : ControlOnServices(std::move(services), parent, nullptr)
    {
    }

    Impl& state() const { return state_; }

private:
    // `made` holds what the base's constructor built until state_ takes it.
    ControlOnServices(std::unique_ptr<Pavo::Internal::ControlServices> services, QWidget* parent, Impl* made)
        : PavoPP1LTR(
              [&](PavoPP1LTR& control) {
                  auto impl = std::make_unique<Impl>(std::move(services), control);
                  made = impl.get();
                  return impl;
              },
              parent),
          state_(*made)
    {
    }

    // The control owns its state; this is a view of it.
    Impl& state_;
};

} // namespace

std::unique_ptr<PavoPP1LTR> Pavo::Internal::makeControl(std::unique_ptr<ControlServices> services, QWidget* parent)
{
    return std::make_unique<ControlOnServices>(std::move(services), parent);
}

void Pavo::Internal::completeItemFile(PavoPP1LTR& control)
{
    // Only a control of makeControl lets its state be reached.
    auto* made = dynamic_cast<ControlOnServices*>(&control);
    if (!made)
        throw std::invalid_argument("completeItemFile: the control was not made by makeControl");
    made->state().files.flush();
}

// Every part of the control is built and connected here, once: the
// recording components on the page canvas and the job files, then the
// preview window on them, a child of the control.
PavoPP1LTR::Impl::Impl(std::unique_ptr<Pavo::Internal::ControlServices> given, PavoPP1LTR& control)
    : services(completed(std::move(given))),
      pageCanvas(services->makePageCanvas()),
      dispatcher(*pageCanvas, files, job, drawing, geometry),
      properties(drawing, *pageCanvas, *services->messages),
      placement(dispatcher, geometry),
      primitives(dispatcher, *services->messages, *services->pictures),
      headers(dispatcher, placement, drawing, job, headerSlots),
      pageFlow(dispatcher, placement, drawing, job, geometry, pageFlowState, headers),
      hostSignals(std::make_unique<Pavo::Internal::HostSignals>(control)),
      messageRoutine(std::make_unique<Pavo::Internal::MessageRoutine>(*services->messages, messageTable))
{
    auto source = std::make_unique<Pavo::Internal::window::PreviewPageSource>(
        files, job, geometry, view, *services->pictures, services->screen->twipsPerPixelX(), pageCanvas.get(),
        [this] { pageCanvas->newLine(); });
    const Pavo::Internal::window::WindowContext context{*services->screen, *services->messages, *services->colours,
                                                         files,           job,
                                                         geometry,        view,
                                                         *source,         messageTable.centeringNotice};
    const Pavo::Internal::window::PrinterFrameLinks printerLinks{
        *services->printers, *services->printerSetup, *messageRoutine, [this] { return printMessages(); },
        [this](const QString& printer, const Pavo::Internal::PrintSettings& settings) {
            return printFromDialog(printer, settings);
        }};
    window = std::make_unique<Pavo::Internal::window::PreviewWindow>(context, view, printerLinks, std::move(source),
                                                                     &control);

    Pavo::Internal::NavigationController& navigation = window->navigation();
    QObject::connect(&navigation, &Pavo::Internal::NavigationController::pageChanged, window.get(),
                     [this](int page) { hostSignals->pageShown(page); });
    QObject::connect(&navigation, &Pavo::Internal::NavigationController::zoomChanged, window.get(),
                     [this](int step) { hostSignals->zoomShown(step); });
    // Close: the job's counts went to 0 in the controller; the output
    // surface lets go of what it measured and the host's window is unloaded.
    QObject::connect(&navigation, &Pavo::Internal::NavigationController::closeRequested, window.get(),
                     [this, &control] {
                         hostSignals->previewClosed();
                         pageCanvas->clear();
                         pageCanvas->forgetMeasuredTexts();
                         services->hostWindow->unload(control);
                     });
}

void PavoPP1LTR::Impl::refuseReadOnly(const char* name) const
{
    if (designMode())
        throw PavoError(PavoError::SetNotPermitted,
                        QStringLiteral("Set not permitted: %1 can only be read").arg(QLatin1String(name)));
    throw PavoError(PavoError::SetNotSupportedAtRunTime,
                    QStringLiteral("Set not supported at run time: %1 can only be read").arg(QLatin1String(name)));
}

PavoPP1LTR::PavoPP1LTR(QWidget* parent)
    : PavoPP1LTR([](PavoPP1LTR& control) { return std::make_unique<Impl>(nullptr, control); }, parent)
{
}

// The parts are built on the control's widget, which exists once the base
// class is made; nothing of the control is used before they are.
PavoPP1LTR::PavoPP1LTR(const std::function<std::unique_ptr<Impl>(PavoPP1LTR& control)>& makeImpl, QWidget* parent)
    : LateBoundInterface(parent), d(makeImpl(*this))
{
}

PavoPP1LTR::~PavoPP1LTR()
{
    // The window borrows the control's parts: it goes before them, and so
    // before the files are closed.
    d->window.reset();
    d->closeFilesAtTeardown();
}

QString PavoPP1LTR::gtVersion() const
{
    return d->versionText;
}
