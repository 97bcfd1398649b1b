// The control's design-time properties: the stored-only ones, their access
// rules, and the 30 keys the container's property bag stores.

#include "ControlImpl.h"

#include "../viewer/NavigationController.h"
#include "../window/PageView.h"
#include "../window/PreviewWindow.h"

#include <QResizeEvent>

#include <algorithm>

namespace {

// The control keeps itself this small in its container's design mode, twips.
constexpr float kDesignSizeTwips = 300;

} // namespace

int16_t PavoPP1LTR::Zoom() const { return d->stored.zoom; }

// Steps are positions in the zoom list, 0 to 18. Anything else is ignored without an error and the
// old step stays: after 8, a call with 19 still leaves 8.
void PavoPP1LTR::setZoom(int16_t step)
{
    if (step < 0 || step > Pavo::Internal::StoredOnly::kLastZoom)
        return;
    d->stored.zoom = step;
    d->propertyChanged("Zoom");
    // The zoom list takes the step as if it had been chosen there.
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

// Reading is allowed in design mode only; at run time it throws, though the setter works in both.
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
    // The stored flag alone would not affect printing; the dispatcher is what acts on it.
    d->dispatcher.setExcludeNextFromCentering(on);
    d->propertyChanged("DontConsiderForCenter");
}

QString PavoPP1LTR::fxAsciiChar() const { return d->stored.asciiChar; }

void PavoPP1LTR::setFxAsciiChar(const QString& text)
{
    d->stored.asciiChar = text;
    d->propertyChanged("fxAsciiChar");
}

float PavoPP1LTR::DrawWidth() const { return d->stored.drawWidth; }

void PavoPP1LTR::setDrawWidth(float width)
{
    d->stored.drawWidth = width;
    d->propertyChanged("DrawWidth");
}

float PavoPP1LTR::gtMaxp() const { return d->stored.maxp; }

// Neither this nor setGtMinp checks a range or compares the two values, so gtMinp may end up above
// gtMaxp.
void PavoPP1LTR::setGtMaxp(float twips)
{
    d->stored.maxp = twips;
    d->propertyChanged("gtMaxp");
}

float PavoPP1LTR::gtMinp() const { return d->stored.minp; }

void PavoPP1LTR::setGtMinp(float twips)
{
    d->stored.minp = twips;
    d->propertyChanged("gtMinp");
}

// Read from the page view, not from the stored copy, so a font set on the view directly is
// reported too. The setter keeps both in step.
QFont PavoPP1LTR::fxCharset() const { return d->window->pageView().font(); }

void PavoPP1LTR::setFxCharset(const QFont& font)
{
    d->stored.pageCanvasFont = font;
    d->window->pageView().setFont(font);
    d->propertyChanged("fxCharset");
}

// The widget is passed along because Impl sets its font here and in readProperties, which also
// hides it. Writing needs no widget.
void PavoPP1LTR::initProperties() { d->initialiseProperties(*this); }
void PavoPP1LTR::readProperties() { d->readStoredProperties(*this); }
void PavoPP1LTR::writeProperties() const { d->writeStoredProperties(); }

void PavoPP1LTR::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A font change can arrive while the control has no Impl, hence the test of d. Otherwise the
    // drawing state follows the widget's font.
    if (event->type() == QEvent::FontChange && d)
        d->drawing.font = font();
}

// Qt sends this event after the property has been set, so a misspelt name in setProperty can only
// be warned about here, not refused.
bool PavoPP1LTR::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        // Qt's own dynamic properties start with "_q_".
        if (!name.startsWith("_q_"))
            qWarning("PavoPP1LTR: \"%s\" is no property of the control: it is kept as a dynamic property and "
                     "changes nothing",
                     name.constData());
    }
    return LateBoundInterface::event(event);
}

void PavoPP1LTR::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!d->designMode()) {
        // A resize may come before there is a preview window to follow it.
        if (d->window)
            d->window->followControlSize();
        return;
    }
    const Pavo::Internal::ScreenService& screen = *d->services->screen;
    // With 15 twips to the pixel, 300 / 15 allows 20 pixels. The cast drops any fraction, so the
    // control never exceeds the limit.
    const int widest = static_cast<int>(kDesignSizeTwips / screen.twipsPerPixelX());
    const int highest = static_cast<int>(kDesignSizeTwips / screen.twipsPerPixelY());
    // resize() brings another resize event, which ends here because the size now fits. A control
    // of 50 by 10 pixels, with a limit of 20, becomes 20 by 10: a side already small enough is
    // kept.
    if (width() > widest || height() > highest)
        resize(std::min(width(), widest), std::min(height(), highest));
}
