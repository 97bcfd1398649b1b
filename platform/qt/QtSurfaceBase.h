#pragma once

#include "../Surface.h"
#include "QtFontState.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>

namespace Pavo::Internal {

// What every Qt surface keeps alike: the position, the page size, the font
// state with its measurements, the fore and back colours, and the pen and
// fill state of lines and shapes with its mapping onto Qt's pens, brushes
// and composition modes, so that the preview page and a printer surface
// draw alike. Positions and sizes are twips; colours are 0x00BBGGRR or
// system colours (resolved through the application's palette), and an
// illegal one throws SurfaceError.
//
// Lines and shapes:
// - draw width: device pixels of the surface (at least 1);
// - draw style 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot (dashes
//   only at width 1, wider lines are solid), 5 invisible, 6 inside solid
//   (the outline lies inside the box or circle);
// - draw mode 1..16, the binary raster operations, through the
//   QPainter::RasterOp_* composition modes: 1 black (clear destination),
//   2 not merge pen, 3 mask not pen, 4 not copy pen, 5 mask pen not,
//   6 invert, 7 xor pen, 8 not mask pen, 9 mask pen, 10 not xor pen,
//   11 no operation (nothing is drawn), 12 merge not pen, 13 copy pen,
//   14 merge pen not, 15 merge pen, 16 white (set destination);
// - fill style 0 solid, 1 transparent, 2 horizontal lines, 3 vertical lines,
//   4 upward diagonal, 5 downward diagonal, 6 cross, 7 diagonal cross.
// A style, mode or width outside its range draws as the normal value
// (solid, copy pen, transparent fill, width 1) rather than failing a page.
class QtSurfaceBase : public Surface {
public:
    float currentX() const override { return x_; }
    float currentY() const override { return y_; }
    void setCurrentX(float x) override { x_ = x; }
    void setCurrentY(float y) override { y_ = y; }

    float scaleWidth() const override { return scaleWidth_; }
    float scaleHeight() const override { return scaleHeight_; }
    float width() const override { return width_; }
    float height() const override { return height_; }
    void setScaleSize(float scaleWidth, float scaleHeight) override;
    void setSize(float width, float height) override;

    QString fontName() const override { return font_.name(); }
    float fontSize() const override { return font_.size(); }
    bool fontBold() const override { return font_.bold(); }
    bool fontItalic() const override { return font_.italic(); }
    bool fontUnderline() const override { return font_.underline(); }
    bool fontStrikethru() const override { return font_.strikethru(); }
    bool fontTransparent() const override { return font_.transparent(); }
    // Setting a font attribute to the value it has changes nothing.
    void setFontName(const QString& name) override;
    void setFontSize(float points) override;
    void setFontBold(bool on) override;
    void setFontItalic(bool on) override;
    void setFontUnderline(bool on) override;
    void setFontStrikethru(bool on) override;
    void setFontTransparent(bool on) override { font_.setTransparent(on); }

    TextLook textLook() const override
    {
        return {font_.size(),       font_.bold(),        font_.italic(), font_.underline(),
                font_.strikethru(), font_.transparent(), foreColor_};
    }
    int32_t foreColor() const override { return foreColor_; }
    void setForeColor(int32_t colour) override;
    int32_t backColor() const override { return backColor_; }
    void setBackColor(int32_t colour) override;

    float textWidth(const QString& text) const override { return font_.width(text); }
    float textHeight(const QString& text) const override { return font_.height(text); }

    void setDrawWidth(int width) override;
    void setDrawStyle(int style) override;
    void setDrawMode(int mode) override;
    void setFillStyle(int style) override;
    void setFillColor(int32_t colour) override;
    int drawWidth() const { return drawWidth_; }
    int drawStyle() const { return drawStyle_; }
    int drawMode() const { return drawMode_; }
    int fillStyle() const { return fillStyle_; }
    int32_t fillColor() const { return fillColour_; }

    // A colour as Qt draws it: plain, or a system colour from the palette.
    static QColor qtColour(int32_t colour);

protected:
    // The draw mode as a composition mode; copy pen is plain painting.
    QPainter::CompositionMode rasterOperation() const;
    // Draw mode 11: lines and shapes leave the page as it is.
    bool drawsNothing() const;
    // Draw style 5: shapes have no outline and lines are not drawn.
    bool outlineInvisible() const;
    // Draw style 6: the outline lies inside the box or circle.
    bool outlineInside() const;
    // The outline pen in `colour`, `width` units wide (the draw width in the
    // painter's units), dashed by the draw style while it is 1 pixel wide;
    // no pen for an invisible outline.
    QPen outlinePen(int32_t colour, qreal width) const;
    // The fill of boxes and circles, in the fill colour and style.
    QBrush fillBrush() const;

    // Throws SurfaceError for a colour that is neither plain nor a system colour.
    static void requireLegalColour(int32_t colour);
    // Counts the changes of the font, so that what was made from it can tell
    // it is out of date.
    unsigned fontGeneration() const { return fontGeneration_; }

    float x_ = 0;
    float y_ = 0;
    float scaleWidth_ = 0;
    float scaleHeight_ = 0;
    float width_ = 0;
    float height_ = 0;
    QtFontState font_;
    int32_t foreColor_ = 0;
    int32_t backColor_ = 0xFFFFFF;

    int drawWidth_ = 1;
    int drawStyle_ = 0;
    int drawMode_ = 13;
    int fillStyle_ = 1;
    int32_t fillColour_ = 0;

private:
    unsigned fontGeneration_ = 1;
};

} // namespace Pavo::Internal
