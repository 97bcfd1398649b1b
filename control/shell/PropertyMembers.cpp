// The control's design-time properties: the stored-only ones, their access
// rules, and the 30 keys the container's property bag stores.

#include "ControlImpl.h"

#include "../viewer/NavigationController.h"
#include "../window/PreviewWindow.h"

#include <QResizeEvent>

#include <algorithm>

namespace {

// The control keeps itself this small in its container's design mode, twips.
constexpr float kDesignSizeTwips = 300;

} // namespace

int16_t PavoPP1LTR::Zoom() const { return d->stored.zoom; }

void PavoPP1LTR::setZoom(int16_t step)
{
    if (step < 0 || step > Pavo::Internal::StoredOnly::kLastZoom)
        return;
    d->stored.zoom = step;
    d->propertyChanged("Zoom");
    // The zoom list takes the step as if it had been chosen there.
    if (d->window)
        d->window->navigation().selectZoom(step);
}

bool PavoPP1LTR::AutoSize() const { return d->stored.autoSize; }

void PavoPP1LTR::setAutoSize(bool on)
{
    d->stored.autoSize = on;
    d->propertyChanged("AutoSize");
}

bool PavoPP1LTR::AutoRedraw() const { return d->stored.autoRedraw; }

void PavoPP1LTR::setAutoRedraw(bool on)
{
    d->stored.autoRedraw = on;
    d->propertyChanged("AutoRedraw");
}

bool PavoPP1LTR::DontConsiderForCenter() const
{
    if (!d->designMode())
        throw PavoError(PavoError::GetNotSupportedAtRunTime,
                        QStringLiteral("Get not supported at run time: DontConsiderForCenter can only be set"));
    return d->stored.dontConsiderForCenter;
}

void PavoPP1LTR::setDontConsiderForCenter(bool on)
{
    d->stored.dontConsiderForCenter = on;
    d->dispatcher.setExcludeNextFromCentering(on);
    d->propertyChanged("DontConsiderForCenter");
}

void PavoPP1LTR::initProperties() { d->initialiseProperties(*this); }
void PavoPP1LTR::readProperties() { d->readStoredProperties(*this); }
void PavoPP1LTR::writeProperties() const { d->writeStoredProperties(); }

void PavoPP1LTR::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!d->designMode())
        return;
    const Pavo::Internal::ScreenService& screen = *d->services->screen;
    const int widest = static_cast<int>(kDesignSizeTwips / screen.twipsPerPixelX());
    const int highest = static_cast<int>(kDesignSizeTwips / screen.twipsPerPixelY());
    if (width() > widest || height() > highest)
        resize(std::min(width(), widest), std::min(height(), highest));
}
