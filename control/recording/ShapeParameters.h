#pragma once

#include <QString>

#include <cstdint>

namespace Pavo::Internal {

// Parameters of a line, box or circle, in twips, radians and the surface's
// own style numbering, between the public method and the dispatch that packs
// them into the record, and again when a page is drawn.
struct ShapeParameters {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    int16_t drawWidth = 1;     // pixels
    int32_t fillColour = 0;    // outline of lines and boxes, fill of boxes and circles
    int16_t drawStyle = 0;
    int16_t drawMode = 13;
    int16_t fillStyle = 1;
    float radius = 0;
    float startAngle = 0;
    float endAngle = 0;
    float aspect = 0;
    int32_t circleColour = 0;
    int16_t alignment = 0;     // AlignType
    QString innerText;         // at most 60 characters are kept
};

} // namespace Pavo::Internal
