#include "PageWheel.h"

#include <cmath>

namespace Pavo::Internal::window {

namespace {

// Qt's unit of wheel angle: one notch of an ordinary wheel is 120.
constexpr double kNotch = 120.0;

} // namespace

PageWheel::PageWheel(int horizontalSmallStep, int verticalSmallStep, double twipsPerPixel)
    : horizontalSmallStep_(horizontalSmallStep), verticalSmallStep_(verticalSmallStep), twipsPerPixel_(twipsPerPixel)
{
}

int PageWheel::wholePart(double& kept, double delta)
{
    if (delta == 0)
        return 0;
    // A turn the other way does not first use up what the last turn left.
    if ((kept < 0) != (delta < 0))
        kept = 0;
    kept += delta;
    const double whole = std::trunc(kept);
    kept -= whole;
    return static_cast<int>(whole);
}

WheelTurn PageWheel::turn(QPoint angleDelta, QPoint pixelDelta, Qt::KeyboardModifiers modifiers, int scrollLines)
{
    WheelTurn turn;
    // The wheel's own axis: a plain wheel turns y; Shift on some systems
    // already arrives as x.
    const int angle = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
    if (modifiers & Qt::ControlModifier) {
        turn.zoomSteps = wholePart(zoomKept_, angle / kNotch);
        return turn;
    }

    // Turning the wheel away from oneself (a positive delta) moves towards
    // the page's top or left: the scroll value goes down. A touchpad's
    // pixels are the distance itself; a wheel's angle counts small steps.
    const bool inPixels = !pixelDelta.isNull();
    double across = 0;
    double down = 0;
    if (modifiers & Qt::ShiftModifier) {
        // The wheel's turn, on whichever axis it came, goes sideways.
        const int pixels = pixelDelta.y() != 0 ? pixelDelta.y() : pixelDelta.x();
        across = inPixels ? -pixels * twipsPerPixel_ : -angle / kNotch * scrollLines * horizontalSmallStep_;
    } else if (inPixels) {
        across = -pixelDelta.x() * twipsPerPixel_;
        down = -pixelDelta.y() * twipsPerPixel_;
    } else {
        across = -angleDelta.x() / kNotch * scrollLines * horizontalSmallStep_;
        down = -angleDelta.y() / kNotch * scrollLines * verticalSmallStep_;
    }
    turn.horizontalTwips = wholePart(horizontalKept_, across);
    turn.verticalTwips = wholePart(verticalKept_, down);
    return turn;
}

} // namespace Pavo::Internal::window
