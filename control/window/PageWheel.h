#pragma once

#include <QPoint>
#include <Qt>

namespace Pavo::Internal::window {

// What one wheel event over the page asks of the view: scroll distances in
// twips (positive: towards the page's right or bottom) and zoom steps
// (positive: larger).
struct WheelTurn {
    int horizontalTwips = 0;
    int verticalTwips = 0;
    int zoomSteps = 0;
};

// Turns wheel events over the page into what they ask, as people expect of
// a document window:
// - the wheel scrolls as the vertical scroll bar does, `scrollLines` small
//   steps a notch (120 units of angle); a touchpad that reports pixels
//   scrolls by those pixels, so that the page follows the fingers;
// - Shift turns the wheel's scrolling horizontal; a sideways wheel or
//   swipe scrolls horizontally anyway;
// - Ctrl zooms, one zoom step a notch.
// A high-resolution wheel or touchpad sends parts of a notch: they add up
// until a whole twip or a whole zoom step is reached, and a turn the other
// way starts afresh.
//
// The wheel stops at the page's ends and never pages on: a touchpad's flick
// or a free-spinning wheel sends events well past the end, which would race
// through the job a page (and a render) each; Page Down and the arrow keys
// page on at the end, deliberately.
class PageWheel {
public:
    // The scroll bars' small steps and the twips of one screen pixel.
    PageWheel(int horizontalSmallStep, int verticalSmallStep, double twipsPerPixel);

    // `angleDelta` and `pixelDelta` as Qt's wheel event gives them (a null
    // pixelDelta: the device reports none); `scrollLines` is the desktop's
    // lines a notch.
    WheelTurn turn(QPoint angleDelta, QPoint pixelDelta, Qt::KeyboardModifiers modifiers, int scrollLines);

private:
    // Adds `delta` to `kept` and takes its whole part out.
    static int wholePart(double& kept, double delta);

    int horizontalSmallStep_;
    int verticalSmallStep_;
    double twipsPerPixel_;
    double horizontalKept_ = 0;
    double verticalKept_ = 0;
    double zoomKept_ = 0;
};

} // namespace Pavo::Internal::window
