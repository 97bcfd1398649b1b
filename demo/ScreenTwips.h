#pragma once

// The screen in twips, as the forms are laid out: twips per pixel is 1440
// over the screen's logical dots per inch (15 at 96 DPI).

#include <QRect>
#include <QSize>

namespace ScreenTwips {

double perPixelX();
double perPixelY();
int toPixelsX(double twips);
int toPixelsY(double twips);
// A rectangle given in twips (left, top, width, height), in pixels.
QRect toPixels(double left, double top, double width, double height);
// The primary screen's size in pixels.
QSize screenSize();

} // namespace ScreenTwips
