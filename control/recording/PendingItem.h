#pragma once

#include "../../platform/Picture.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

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

// What a print method sets just before it dispatches one item. The dispatch
// consumes the one-shot values and resets them.
struct PendingItem {
    int16_t kind = 0;
    int16_t alignMode = 0;
    int16_t pictureAlignV = 0;
    int16_t charsKind = 0;
    int16_t zoomMark = 0;
    int16_t footerMark = 0;
    int16_t fromNumberLine = 0;

    // The DontConsiderForCenter property: the next item that is not a picture
    // gets NoCenter = 1, and the flag is cleared. Right and left alignment,
    // character rows placed by the margins and pictures set it too.
    bool excludeFromCentering = false;

    // Shape parameters waiting for kinds 15 to 17.
    ShapeParameters shape;
    bool shapePending = false;

    // Character row of kinds 13 and 14.
    float rowStart = 0;
    float rowEnd = 0;
    int16_t rowDirection = 0;

    // The four 10-character number fields of a text between two points
    // (start X, end X, start Y, end Y).
    std::string boxedTextFields = std::string(40, ' ');

    // The picture kind 11 lays out, held until that dispatch has painted and
    // recorded it (the dispatch lets it go), and the canvas Y its top stands
    // at, in whole twips.
    std::shared_ptr<const Picture> picture;
    float pictureTopY = 0;

    void resetOneShot()
    {
        alignMode = 0;
        pictureAlignV = 0;
        fromNumberLine = 0;
        charsKind = 0;
        zoomMark = 0;
        footerMark = 0;
    }
};

} // namespace Pavo::Internal
