#pragma once

#include "../Surface.h"
#include "QtFontState.h"

namespace Pavo::Internal {

// What every Qt surface keeps alike: the position, the page size, the font
// state with its measurements, and the fore and back colours. Positions and
// sizes are twips; colours are 0x00BBGGRR or system colours, and an illegal
// one throws SurfaceError.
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

    int32_t foreColor() const override { return foreColor_; }
    void setForeColor(int32_t colour) override;
    int32_t backColor() const override { return backColor_; }
    void setBackColor(int32_t colour) override;

    float textWidth(const QString& text) const override { return font_.width(text); }
    float textHeight(const QString& text) const override { return font_.height(text); }

protected:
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

private:
    unsigned fontGeneration_ = 1;
};

} // namespace Pavo::Internal
