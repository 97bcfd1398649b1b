/*
 * Scales a by-value copy of the shape, so the caller's own stays as it was; products are formed in
 * double, then narrowed to float.
 */
#include "ShapeZoom.h"

namespace Pavo::Internal {

ShapeParameters zoomedShape(ShapeParameters s, double zoom, bool zoomCurrentX)
{
    if (zoom == 1.0)
        return s;
    const auto scaled = [zoom](float v) { return static_cast<float>(v * zoom); };
    if (zoomCurrentX)
        s.x1 = scaled(s.x1);
    s.x2 = scaled(s.x2);
    s.y1 = scaled(s.y1);
    s.y2 = scaled(s.y2);
    s.radius = scaled(s.radius);
    return s;
}

} // namespace Pavo::Internal
