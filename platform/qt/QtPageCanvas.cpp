#include "QtPageCanvas.h"

#include "../Colour.h"

namespace pavo {

namespace {

void requireLegalColour(int32_t colour)
{
    if (!isLegalColour(colour))
        throw SurfaceError("colour " + std::to_string(colour) + " is neither a plain nor a system colour");
}

} // namespace

void QtPageCanvas::setScaleSize(float scaleWidth, float scaleHeight)
{
    scaleWidth_ = scaleWidth;
    scaleHeight_ = scaleHeight;
}

void QtPageCanvas::setSize(float width, float height)
{
    width_ = width;
    height_ = height;
}

void QtPageCanvas::setForeColor(int32_t colour)
{
    requireLegalColour(colour);
    foreColor_ = colour;
}

void QtPageCanvas::setBackColor(int32_t colour)
{
    requireLegalColour(colour);
    backColor_ = colour;
}

void QtPageCanvas::print(const QString& text)
{
    x_ += font_.width(text);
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

} // namespace pavo
