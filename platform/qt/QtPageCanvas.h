#pragma once

#include "../Surface.h"
#include "QtFontState.h"

namespace pavo {

// The hidden page canvas a job is recorded on. It is never shown, so it keeps
// only what recording reads back: position, font, colours and the text
// measurements; drawing moves the position and paints nothing (a page-sized
// image at one pixel per twip would take most of a gigabyte).
class QtPageCanvas final : public Surface {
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
    void setFontName(const QString& name) override { font_.setName(name); }
    void setFontSize(float points) override { font_.setSize(points); }
    void setFontBold(bool on) override { font_.setBold(on); }
    void setFontItalic(bool on) override { font_.setItalic(on); }
    void setFontUnderline(bool on) override { font_.setUnderline(on); }
    void setFontStrikethru(bool on) override { font_.setStrikethru(on); }
    void setFontTransparent(bool on) override { font_.setTransparent(on); }

    int32_t foreColor() const override { return foreColor_; }
    void setForeColor(int32_t colour) override;
    int32_t backColor() const override { return backColor_; }
    void setBackColor(int32_t colour) override;

    void print(const QString& text) override;
    void newLine() override;
    float textWidth(const QString& text) const override { return font_.width(text); }
    float textHeight(const QString& text) const override { return font_.height(text); }
    void clear() override;

    void paintPicture(const Picture&, float, float) override {}
    void paintPicture(const Picture&, float, float, float, float) override {}

    void setDrawWidth(int) override {}
    void setDrawStyle(int) override {}
    void setDrawMode(int) override {}
    void setFillStyle(int) override {}
    void setFillColor(int32_t) override {}
    void line(float, float, float, float, int32_t) override {}
    void box(float, float, float, float, int32_t) override {}
    void circle(float, float, float, int32_t, float, float, float) override {}

private:
    float x_ = 0;
    float y_ = 0;
    float scaleWidth_ = 0;
    float scaleHeight_ = 0;
    float width_ = 0;
    float height_ = 0;
    int32_t foreColor_ = 0;
    int32_t backColor_ = 0xFFFFFF;
    QtFontState font_;
};

} // namespace pavo
