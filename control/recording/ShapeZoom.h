#pragma once

#include "ShapeParameters.h"

namespace Pavo::Internal {

// A shape's parameters at zoom factor `zoom`: x2, y1, y2 and the radius
// always follow it, x1 (the start X of a line or box, the centre X of a
// circle) only when current X follows the zoom; the angles, the aspect, the
// colours and the styles never. At zoom 1 the shape is returned as it is.
// The replay draws shapes with it, and a saved print file of a zoomed job
// keeps its lines as they were shown.
ShapeParameters zoomedShape(ShapeParameters shape, double zoom, bool zoomCurrentX);

} // namespace Pavo::Internal
