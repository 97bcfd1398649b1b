#pragma once

#include "QtSurfaceBase.h"

namespace Pavo::Internal {

// The hidden page canvas a job is recorded on. It is never shown, so it keeps
// only what recording reads back: position, font, colours and the text
// measurements; drawing moves the position and paints nothing (a page-sized
// image at one pixel per twip would take most of a gigabyte).
class QtPageCanvas final : public QtSurfaceBase {
public:
    void print(const QString& text) override;
    void newLine() override;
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
};

} // namespace Pavo::Internal
