#pragma once

#include "QtSurfaceBase.h"
#include "QtTextWidthCache.h"

namespace Pavo::Internal {

// The hidden page canvas a job is recorded on. It is never shown, so it keeps
// only what recording reads back: position, font, colours and the text
// measurements; drawing moves the position and paints nothing (a page-sized
// image at one pixel per twip would take most of a gigabyte).
//
// Widths of short texts are kept per font (QtTextWidthCache), so that a
// text the report prints again is not shaped again; the job start lets them
// go with forgetMeasuredTexts().
class QtPageCanvas final : public QtSurfaceBase {
public:
    void print(const QString& text) override;
    void newLine() override;
    void clear() override;

    float textWidth(const QString& text) const override { return widths_.width(font_, text); }
    void forgetMeasuredTexts() override { widths_.clear(); }
    // Widths kept from earlier measurements.
    qsizetype measuredTexts() const { return widths_.size(); }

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
    mutable QtTextWidthCache widths_;
};

} // namespace Pavo::Internal
