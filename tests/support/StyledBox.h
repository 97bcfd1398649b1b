#pragma once

// A box with every style member away from its default, for the tests of
// what a shape's record and replay keep of it.

#include "../../control/recording/ShapeParameters.h"

namespace Pavo::Internal::test {

// From x1 to x2 between y 400 and 800 twips: 2 pixels wide, filled with
// 255, draw style 1, draw mode 13, fill style 5, corners rounded 250 twips.
inline ShapeParameters styledBox(float x1, float x2)
{
    ShapeParameters s;
    s.x1 = x1;
    s.y1 = 400;
    s.x2 = x2;
    s.y2 = 800;
    s.drawWidth = 2;
    s.fillColour = 255;
    s.drawStyle = 1;
    s.drawMode = 13;
    s.fillStyle = 5;
    s.radius = 250;
    return s;
}

} // namespace Pavo::Internal::test
