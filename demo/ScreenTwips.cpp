/*
 * Converts twips with the primary screen's logical DPI, asked for again on each call. Without a
 * screen it falls back to 15 twips per pixel and 1024 by 768.
 */
#include "ScreenTwips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace ScreenTwips {

namespace {

constexpr double kTwipsPerInch = 1440;

const QScreen* screen()
{
    return QGuiApplication::primaryScreen();
}

} // namespace

double perPixelX()
{
    const QScreen* s = screen();
    return s ? kTwipsPerInch / s->logicalDotsPerInchX() : 15;
}

double perPixelY()
{
    const QScreen* s = screen();
    return s ? kTwipsPerInch / s->logicalDotsPerInchY() : 15;
}

int toPixelsX(double twips)
{
    // Rounds to the nearest pixel: at 120 DPI, 2415 twips / 12 = 201.25 gives 201.
    return static_cast<int>(std::lround(twips / perPixelX()));
}

int toPixelsY(double twips)
{
    return static_cast<int>(std::lround(twips / perPixelY()));
}

QRect toPixels(double left, double top, double width, double height)
{
    return {toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height)};
}

QSize screenSize()
{
    const QScreen* s = screen();
    return s ? s->size() : QSize(1024, 768);
}

} // namespace ScreenTwips
