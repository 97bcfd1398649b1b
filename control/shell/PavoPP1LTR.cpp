#include "ControlImpl.h"

#include "../window/PreviewWindow.h"

namespace {

std::unique_ptr<Pavo::Internal::ControlServices> completed(std::unique_ptr<Pavo::Internal::ControlServices> services)
{
    if (!services)
        services = std::make_unique<Pavo::Internal::ControlServices>();
    services->completeWithQt();
    return services;
}

// The control made on given services: its constructor taking the state is
// protected, so the factory reaches it through this class.
class ControlOnServices final : public PavoPP1LTR {
public:
    ControlOnServices(std::unique_ptr<Pavo::Internal::ControlServices> services, QWidget* parent)
        : PavoPP1LTR(std::make_unique<Impl>(std::move(services)), parent)
    {
    }
};

} // namespace

std::unique_ptr<PavoPP1LTR> Pavo::Internal::makeControl(std::unique_ptr<ControlServices> services, QWidget* parent)
{
    return std::make_unique<ControlOnServices>(std::move(services), parent);
}

void Pavo::Internal::completeItemFile(PavoPP1LTR& control) { control.d->files.flush(); }

PavoPP1LTR::Impl::Impl(std::unique_ptr<Pavo::Internal::ControlServices> given)
    : services(completed(std::move(given))),
      pageCanvas(services->makePageCanvas()),
      dispatcher(*pageCanvas, files, job, drawing, geometry),
      properties(drawing, *pageCanvas, *services->messages),
      placement(dispatcher, geometry),
      primitives(dispatcher, *services->messages, *services->pictures),
      headers(dispatcher, placement, drawing, job, headerSlots),
      pageFlow(dispatcher, placement, drawing, job, geometry, pageFlowState, headers)
{
}

void PavoPP1LTR::Impl::refuseReadOnly(const char* name) const
{
    if (designMode())
        throw PavoError(PavoError::SetNotPermitted,
                        QStringLiteral("Set not permitted: %1 can only be read").arg(QLatin1String(name)));
    throw PavoError(PavoError::SetNotSupportedAtRunTime,
                    QStringLiteral("Set not supported at run time: %1 can only be read").arg(QLatin1String(name)));
}

PavoPP1LTR::PavoPP1LTR(QWidget* parent) : PavoPP1LTR(nullptr, parent) {}

PavoPP1LTR::PavoPP1LTR(std::unique_ptr<Impl> impl, QWidget* parent)
    : LateBoundInterface(parent), d(impl ? std::move(impl) : std::make_unique<Impl>(nullptr))
{
    d->hostSignals = std::make_unique<Pavo::Internal::HostSignals>(*this);
    d->makeWindow(*this);
}

PavoPP1LTR::~PavoPP1LTR()
{
    // The window borrows the control's parts: it goes before them.
    d->window.reset();
    d->closeFilesAtTeardown();
}

QString PavoPP1LTR::gtVersion() const
{
    return d->versionText;
}
