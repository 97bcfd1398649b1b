/*
 * Keeps the drawing state of a surface as plain numbers and turns it into Qt colours, pens,
 * brushes and composition modes when something is drawn. Setters bring an out-of-range width,
 * style or mode back to a default, while an illegal colour throws, so the mapping functions start
 * from checked values. Font setters also count a generation, by which a surface can tell that a
 * font it resolved earlier is out of date.
 */
#include "QtSurfaceBase.h"

#include "../Colour.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <string>

namespace Pavo::Internal {

namespace {

// Has no case in compositionFor(), whose default, plain source-over painting, is what it stands
// for.
constexpr int kCopyPen = 13;
// Also lands in the default of compositionFor() and would paint normally there, so a drawing
// method has to ask drawsNothing() first.
constexpr int kNoOperation = 11;
constexpr int kInvisible = 5;
// The highest draw style, and so the upper bound in setDrawStyle() too.
constexpr int kInsideSolid = 6;
constexpr int kTransparentFill = 1;

QColor systemColour(int index)
{
    // Read at each call rather than kept, so a changed application palette applies to the next
    // colour resolved.
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0: return palette.color(QPalette::Button);                        // scroll bars
    case 1: return palette.color(QPalette::Dark);                          // desktop
    case 2: return palette.color(QPalette::Active, QPalette::Highlight);   // active title bar
    case 3: return palette.color(QPalette::Inactive, QPalette::Highlight); // inactive title bar
    case 4: return palette.color(QPalette::Window);                        // menu bar
    case 5: return palette.color(QPalette::Base);                          // window background
    case 6: return palette.color(QPalette::Shadow);                        // window frame
    case 7: return palette.color(QPalette::WindowText);                    // menu text
    case 8: return palette.color(QPalette::Text);                          // window text
    case 9: return palette.color(QPalette::Active, QPalette::HighlightedText);
    case 10: return palette.color(QPalette::Window);                       // active border
    case 11: return palette.color(QPalette::Window);                       // inactive border
    case 12: return palette.color(QPalette::Dark);                         // application workspace
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);                       // button face
    case 16: return palette.color(QPalette::Dark);                         // button shadow
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);     // grey text
    case 18: return palette.color(QPalette::ButtonText);
    case 19: return palette.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20: return palette.color(QPalette::Light);                        // button highlight
    case 21: return palette.color(QPalette::Shadow);                       // 3D dark shadow
    case 22: return palette.color(QPalette::Midlight);                     // 3D light
    case 23: return palette.color(QPalette::ToolTipText);                  // info text
    default: return palette.color(QPalette::ToolTipBase);                  // info background
    }
}

// In the raster operations the source is the colour being drawn and the destination what is
// already there, combined bit by bit. Mode 7, for example, is an exclusive or: drawing the same
// shape twice brings the old pixels back.
QPainter::CompositionMode compositionFor(int drawMode)
{
    switch (drawMode) {
    case 1: return QPainter::RasterOp_ClearDestination;
    case 2: return QPainter::RasterOp_NotSourceAndNotDestination;
    case 3: return QPainter::RasterOp_NotSourceAndDestination;
    case 4: return QPainter::RasterOp_NotSource;
    case 5: return QPainter::RasterOp_SourceAndNotDestination;
    case 6: return QPainter::RasterOp_NotDestination;
    case 7: return QPainter::RasterOp_SourceXorDestination;
    case 8: return QPainter::RasterOp_NotSourceOrNotDestination;
    case 9: return QPainter::RasterOp_SourceAndDestination;
    case 10: return QPainter::RasterOp_NotSourceXorDestination;
    case 12: return QPainter::RasterOp_NotSourceOrDestination;
    case 14: return QPainter::RasterOp_SourceOrNotDestination;
    case 15: return QPainter::RasterOp_SourceOrDestination;
    case 16: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

Qt::BrushStyle brushStyleFor(int fillStyle)
{
    switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;   // rising to the right
    case 5: return Qt::FDiagPattern;   // falling to the right
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    // Style 1, the transparent fill, ends here.
    default: return Qt::NoBrush;
    }
}

Qt::PenStyle dashFor(int drawStyle)
{
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    // Styles 0 and 6 are solid. Style 5 does not get this far, as outlinePen() returns before
    // asking for a dash.
    default: return Qt::SolidLine;
    }
}

} // namespace

QColor QtSurfaceBase::qtColour(int32_t colour)
{
    // The low byte picks the palette entry: a system colour ending in 0x0F takes case 15, the
    // button face.
    if (isSystemColour(colour))
        return systemColour(static_cast<int>(static_cast<uint32_t>(colour) & 0xFFu));
    // Red is in the lowest byte and blue in the third: 0xFF8000 becomes red 0, green 128, blue
    // 255.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void QtSurfaceBase::setDrawWidth(int width)
{
    // Zero and negative widths become 1, the one width at which outlinePen() draws dashes.
    drawWidth_ = std::max(1, width);
}

void QtSurfaceBase::setDrawStyle(int style)
{
    // A style outside 0 to 6 draws solid rather than keeping the previous style.
    drawStyle_ = style >= 0 && style <= kInsideSolid ? style : 0;
}

void QtSurfaceBase::setDrawMode(int mode)
{
    // 0 or 17, for example, becomes 13, ordinary painting.
    drawMode_ = mode >= 1 && mode <= 16 ? mode : kCopyPen;
}

void QtSurfaceBase::setFillStyle(int style)
{
    // An unknown style falls back to no fill, not to a solid one, so it cannot cover what lies
    // beneath.
    fillStyle_ = style >= 0 && style <= 7 ? style : kTransparentFill;
}

void QtSurfaceBase::setFillColor(int32_t colour)
{
    // Checked before the assignment, so that a throw leaves the previous fill colour in force.
    requireLegalColour(colour);
    fillColour_ = colour;
}

QPainter::CompositionMode QtSurfaceBase::rasterOperation() const
{
    return compositionFor(drawMode_);
}

bool QtSurfaceBase::drawsNothing() const
{
    return drawMode_ == kNoOperation;
}

bool QtSurfaceBase::outlineInvisible() const
{
    return drawStyle_ == kInvisible;
}

bool QtSurfaceBase::outlineInside() const
{
    return drawStyle_ == kInsideSolid;
}

// `width` is the pen's width in the painter's units, worked out by the caller; the choice of
// dashes goes by drawWidth_ instead, which does not change with the painter's scale.
QPen QtSurfaceBase::outlinePen(int32_t colour, qreal width) const
{
    if (outlineInvisible())
        return QPen(Qt::NoPen);
    QPen pen(qtColour(colour));
    pen.setWidthF(width);
    // Dashes are for draw width 1 alone: style 2 is dotted at width 1 and solid at width 3.
    pen.setStyle(drawWidth_ == 1 ? dashFor(drawStyle_) : Qt::SolidLine);
    // Flat caps end a line exactly at its end points, where Qt's default square cap would add half
    // the pen width at each end.
    pen.setCapStyle(Qt::FlatCap);
    // Keeps the corners of a box pointed instead of Qt's default bevel.
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush QtSurfaceBase::fillBrush() const
{
    // With fill style 1 the brush still carries the colour, but its style is NoBrush and it paints
    // nothing.
    return QBrush(qtColour(fillColour_), brushStyleFor(fillStyle_));
}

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
    // Setting the same value again must not count as a change, or fonts resolved for this
    // generation would be resolved anew for nothing.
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
    // Counts as a font change because underline is part of the key texts are shaped by, and
    // underlined texts are drawn from their layouts instead of glyph runs.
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
    // Leaves the font generation alone: shaped texts do not depend on colour, so a new one needs
    // no new shaping.
    foreColor_ = colour;
}

void QtSurfaceBase::setBackColor(int32_t colour)
{
    requireLegalColour(colour);
    backColor_ = colour;
}

} // namespace Pavo::Internal
