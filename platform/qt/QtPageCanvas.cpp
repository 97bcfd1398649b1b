#include "QtPageCanvas.h"

namespace Pavo::Internal {

void QtPageCanvas::print(const QString& text)
{
    x_ += textWidth(text);
}

void QtPageCanvas::newLine()
{
    x_ = 0;
    y_ += font_.lineSpacing();
}

void QtPageCanvas::clear()
{
    x_ = 0;
    y_ = 0;
}

} // namespace Pavo::Internal
