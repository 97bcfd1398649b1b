#include "QtPageCanvas.h"

namespace Pavo::Internal {

void QtPageCanvas::print(const QString& text)
{
    // Measured in the font of the moment, whenever the X is read.
    xAfterText_ = LaterX(currentX(), [widths = widths_, font = font_, text] { return widths->width(font, text); });
}

void QtPageCanvas::newLine()
{
    setCurrentX(0);
    y_ += font_.lineSpacing();
}

void QtPageCanvas::clear()
{
    setCurrentX(0);
    y_ = 0;
}

} // namespace Pavo::Internal
