#include "QtSurfaceBase.h"

#include "../Colour.h"

#include <string>

namespace Pavo::Internal {

void QtSurfaceBase::requireLegalColour(int32_t colour)
{
    if (!isLegalColour(colour))
        throw SurfaceError("colour " + std::to_string(colour) + " is neither a plain nor a system colour");
}

void QtSurfaceBase::setScaleSize(float scaleWidth, float scaleHeight)
{
    scaleWidth_ = scaleWidth;
    scaleHeight_ = scaleHeight;
}

void QtSurfaceBase::setSize(float width, float height)
{
    width_ = width;
    height_ = height;
}

void QtSurfaceBase::setFontName(const QString& name)
{
    if (name == font_.name())
        return;
    font_.setName(name);
    ++fontGeneration_;
}

void QtSurfaceBase::setFontSize(float points)
{
    if (points == font_.size())
        return;
    font_.setSize(points);
    ++fontGeneration_;
}

void QtSurfaceBase::setFontBold(bool on)
{
    if (on == font_.bold())
        return;
    font_.setBold(on);
    ++fontGeneration_;
}

void QtSurfaceBase::setFontItalic(bool on)
{
    if (on == font_.italic())
        return;
    font_.setItalic(on);
    ++fontGeneration_;
}

void QtSurfaceBase::setFontUnderline(bool on)
{
    if (on == font_.underline())
        return;
    font_.setUnderline(on);
    ++fontGeneration_;
}

void QtSurfaceBase::setFontStrikethru(bool on)
{
    if (on == font_.strikethru())
        return;
    font_.setStrikethru(on);
    ++fontGeneration_;
}

void QtSurfaceBase::setForeColor(int32_t colour)
{
    requireLegalColour(colour);
    foreColor_ = colour;
}

void QtSurfaceBase::setBackColor(int32_t colour)
{
    requireLegalColour(colour);
    backColor_ = colour;
}

} // namespace Pavo::Internal
