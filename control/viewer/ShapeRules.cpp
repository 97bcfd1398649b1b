/*
 * Gives a replayed shape its pen and fill on the surface and shifts it sideways to its aligned
 * place. The two pen functions differ only in how they turn the recorded width into device pixels,
 * and both pass the result to one shared helper. Placement touches no surface: it rewrites the
 * shape's x values, which the caller then draws from.
 */
#include "ShapeRules.h"

#include "../../platform/Surface.h"

#include <algorithm>
#include <cmath>

namespace Pavo::Internal {

namespace {

// Draw styles 1 (dash) to 4 (dash-dot-dot): the surface dashes them only at
// one pixel wide.
constexpr int16_t kFirstDashedStyle = 1;
constexpr int16_t kLastDashedStyle = 4;

// The width comes as its own argument so that the converted pixel count reaches the surface
// without overwriting the shape's recorded width.
void applyPen(const ShapeParameters& shape, Surface& surface, int drawWidth)
{
    surface.setDrawMode(shape.drawMode);
    surface.setDrawStyle(shape.drawStyle);
    surface.setDrawWidth(drawWidth);
    surface.setFillColor(shape.fillColour);
    surface.setFillStyle(shape.fillStyle);
}

} // namespace

void applyPreviewPen(ShapeParameters& shape, Surface& surface, float magnification)
{
    // Raised before the dash test, so that a dashed line of width 0 also counts as one pixel wide.
    if (shape.drawWidth < 1)
        shape.drawWidth = 1;
    const bool dashedHairline = shape.drawWidth == 1 && shape.drawStyle >= kFirstDashedStyle &&
                                shape.drawStyle <= kLastDashedStyle;
    if (magnification == 1.0f || dashedHairline) {
        applyPen(shape, surface, shape.drawWidth);
        return;
    }
    // Width 1 at 0.2 rounds to 0 and is lifted to 1. The finite check and the upper bound keep the
    // cast to int defined.
    const double pixels = std::nearbyint(shape.drawWidth * static_cast<double>(magnification));
    applyPen(shape, surface, static_cast<int>(std::clamp(std::isfinite(pixels) ? pixels : 1.0, 1.0, 32767.0)));
}

void applyPrinterPen(ShapeParameters& shape, Surface& surface, float screenTwipsPerPixelX,
                     float printerTwipsPerPixelX)
{
    if (shape.drawWidth < 1)
        shape.drawWidth = 1;
    // Width 2 at 15 screen and 2.5 printer twips per pixel becomes 12 printer pixels.
    double pixels = std::nearbyint(shape.drawWidth * static_cast<double>(screenTwipsPerPixelX) /
                                   static_cast<double>(printerTwipsPerPixelX));
    // A printer coarser than the screen can round a thin line to 0 pixels,
    // which no surface draws; an unknown printer resolution keeps the width.
    if (!std::isfinite(pixels))
        pixels = shape.drawWidth;
    applyPen(shape, surface, static_cast<int>(std::clamp(pixels, 1.0, 32767.0)));
}

// The record's centering shift is not included here; drawShape adds it to the placed x values when
// it draws.
void placeShape(ShapeParameters& s, Kind kind, AlignMode alignment, float W, float L, float R, PlacementTarget target)
{
    const bool circle = kind == Kind::Circle;
    const float r = s.radius;
    switch (alignment) {
    case AlignMode::Right:
        // x1 is set first because it needs the old x2: with W 12000 and R 1000, a box from 2000 to
        // 5000 moves to 8000 and 11000.
        s.x1 = circle ? W - R - r : W - R - (s.x2 - s.x1);
        s.x2 = W - R;
        break;
    case AlignMode::Centre:
        if (circle) {
            const float oldX2 = s.x2;
            // x1 is the circle's centre, which lands midway between the margins whatever the
            // radius.
            s.x1 = L + r + (W - L - R - 2 * r) / 2;
            if (target == PlacementTarget::PreviewPage)
                s.x2 = s.x1 + (oldX2 - 2 * r);
        } else {
            const float w = s.x2 - s.x1;
            s.x1 = L + (W - L - R - w) / 2;
            s.x2 = s.x1 + w;
        }
        break;
    case AlignMode::Left:
        if (circle) {
            s.x1 = L + r;
            s.x2 = 2 * r;
        } else {
            // Here x2 goes first, as it needs the old x1: with L 1000, a box from 2000 to 5000
            // ends at 4000.
            s.x2 = L + s.x2 - s.x1;
            s.x1 = L;
        }
        break;
    default:
        break;
    }
}

} // namespace Pavo::Internal
