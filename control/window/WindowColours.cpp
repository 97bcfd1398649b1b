#include "WindowColours.h"

#include "../../platform/Colour.h"

#include <QWidget>

namespace Pavo::Internal::window {

QColor toQColor(int32_t colour)
{
    if (!isPlainColour(colour))
        return Qt::white;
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

void paintBackground(QWidget& widget, int32_t colour)
{
    widget.setAutoFillBackground(true);
    widget.setPalette(withBackground(widget.palette(), colour));
}

void paintText(QWidget& widget, int32_t colour)
{
    widget.setPalette(withText(widget.palette(), colour));
}

} // namespace Pavo::Internal::window
