#pragma once

#include "LaterX.h"

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace Pavo::Internal {

class Picture;

// A setting the surface refuses (illegal font name or size, illegal colour).
// Callers catch it and decide what to do; the surface keeps its old value.
class SurfaceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One drawing surface in twips: the hidden page canvas while a job is
// recorded, a preview page, or a printer page.
//
// Positions are twips (1/1440 inch) from the top left of the printable area,
// Y downwards. Font sizes are points. Colours are 0x00BBGGRR; a value with the
// top bit set and a small index in the low byte names a system colour.
class Surface {
public:
    virtual ~Surface() = default;

    // Where the next text or picture starts.
    virtual float currentX() const = 0;
    // The same X, where measuring the text printed last (if the X still
    // owes its width) may wait until the X is read.
    virtual LaterX currentXLater() const { return currentX(); }
    virtual float currentY() const = 0;
    virtual void setCurrentX(float x) = 0;
    virtual void setCurrentY(float y) = 0;

    // Usable (logical) size and outer size of the page, twips.
    virtual float scaleWidth() const = 0;
    virtual float scaleHeight() const = 0;
    virtual float width() const = 0;
    virtual float height() const = 0;
    virtual void setScaleSize(float scaleWidth, float scaleHeight) = 0;
    virtual void setSize(float width, float height) = 0;

    // Font state. setFontName and setFontSize throw SurfaceError for a name the
    // font database cannot serve, or a size below 1 or above 2048 points.
    virtual QString fontName() const = 0;
    virtual float fontSize() const = 0;
    virtual bool fontBold() const = 0;
    virtual bool fontItalic() const = 0;
    virtual bool fontUnderline() const = 0;
    virtual bool fontStrikethru() const = 0;
    virtual bool fontTransparent() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(float points) = 0;
    virtual void setFontBold(bool on) = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual void setFontUnderline(bool on) = 0;
    virtual void setFontStrikethru(bool on) = 0;
    virtual void setFontTransparent(bool on) = 0;

    // The font's attributes and the colour of text at once, as a record
    // keeps them with each text.
    struct TextLook {
        float fontSize;
        bool fontBold;
        bool fontItalic;
        bool fontUnderline;
        bool fontStrikethru;
        bool fontTransparent;
        int32_t foreColor;
    };
    virtual TextLook textLook() const
    {
        return {fontSize(), fontBold(), fontItalic(), fontUnderline(), fontStrikethru(), fontTransparent(), foreColor()};
    }

    // Colour of text and lines; throws SurfaceError for an illegal value.
    virtual int32_t foreColor() const = 0;
    virtual void setForeColor(int32_t colour) = 0;
    virtual int32_t backColor() const = 0;
    virtual void setBackColor(int32_t colour) = 0;

    // Draws text with the top of its cell at current Y, from current X, and
    // leaves current X at X + width; current Y is unchanged.
    virtual void print(const QString& text) = 0;
    // Current X = 0, current Y moves down by one line of the current font.
    virtual void newLine() = 0;
    // Size of a string in the current font, twips, without drawing. The height
    // is one line spacing times the number of lines in the string.
    virtual float textWidth(const QString& text) const = 0;
    virtual float textHeight(const QString& text) const = 0;
    // Lets go of what the surface keeps of the texts it has measured (a
    // cache of widths); no measurement changes. The job start calls it, so
    // that one job's texts are not carried into the next.
    virtual void forgetMeasuredTexts() {}

    // Paints the background colour and sets current X and Y to 0.
    virtual void clear() = 0;

    // Pictures, at natural size or stretched to width x height (twips).
    virtual void paintPicture(const Picture& picture, float x, float y) = 0;
    virtual void paintPicture(const Picture& picture, float x, float y, float width, float height) = 0;

    // Pen and fill state for lines and shapes, in the surface's own numbering:
    // draw width in device pixels (at least 1), draw style 0..6, draw mode
    // 1..16, fill style 0..7.
    virtual void setDrawWidth(int width) = 0;
    virtual void setDrawStyle(int style) = 0;
    virtual void setDrawMode(int mode) = 0;
    virtual void setFillStyle(int style) = 0;
    virtual void setFillColor(int32_t colour) = 0;

    virtual void line(float x1, float y1, float x2, float y2, int32_t colour) = 0;
    virtual void box(float x1, float y1, float x2, float y2, int32_t colour) = 0;
    // Angles in radians, counter-clockwise from three o'clock; a negative angle
    // also draws the radius to that end. Aspect is height / width.
    virtual void circle(float x, float y, float radius, int32_t colour, float start, float end,
                        float aspect) = 0;
};

} // namespace Pavo::Internal
