/*
 * Turns 0x00BBGGRR numbers into Qt colours and palettes, and derives the page sheet's edge and
 * shadow from the desk's colour. Every function goes through toQColor, so a number that is not a
 * plain colour acts as white throughout.
 */
#include "WindowColours.h"

#include "../../platform/Colour.h"

#include <QWidget>

namespace Pavo::Internal::window {

QColor toQColor(int32_t colour)
{
    if (!isPlainColour(colour))
        return Qt::white;
    // Red is the low byte: 0x8080FF gives red 255, green 128, blue 128.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QPalette withBackground(QPalette palette, int32_t colour)
{
    const QColor c = toQColor(colour);
    palette.setColor(QPalette::Window, c);
    palette.setColor(QPalette::Button, c);
    palette.setColor(QPalette::Base, c);
    return palette;
}

QPalette withText(QPalette palette, int32_t colour)
{
    const QColor c = toQColor(colour);
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::ButtonText, c);
    palette.setColor(QPalette::Text, c);
    return palette;
}

QColor sheetEdgeColour(int32_t desk)
{
    const QColor c = toQColor(desk);
    // A desk too dark to darken gets an edge halfway to white instead.
    if (c.lightness() < 64)
        return QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2);
    // A factor of 250 divides the brightness by 2.5: a grey of 200 gets an edge of 80.
    return c.darker(250);
}

QColor sheetShadowColour(int32_t desk)
{
    const QColor c = toQColor(desk);
    return c.lightness() < 64 ? QColor(Qt::black) : c.darker(300);
}

void paintBackground(QWidget& widget, int32_t colour)
{
    // Without auto-fill Qt leaves a plain child widget's background unpainted, and the new Window
    // colour would not show.
    widget.setAutoFillBackground(true);
    widget.setPalette(withBackground(widget.palette(), colour));
}

void paintText(QWidget& widget, int32_t colour)
{
    widget.setPalette(withText(widget.palette(), colour));
}

} // namespace Pavo::Internal::window
