#pragma once

#include "ItemKinds.h"
#include "ShapeParameters.h"

#include <PavoPP1LTR/PavoEnums.h>

#include <QString>

#include <cstdint>

namespace Pavo::Internal {

class Dispatcher;
class MessageService;
class PictureLoader;

// A shape as the print method of its kind (Line, Box or Circle) records it:
// the members that method has no argument for are left as it leaves them,
// whatever `given` holds there (a circle has no end point, a line no fill
// style (0) and no inner text, only a circle a radius, circle colour,
// angles and aspect); a draw width below 1 becomes 1. The alignment is not
// kept: it goes with the item.
ShapeParameters shapeAsItsMethodTakesIt(Kind kind, const ShapeParameters& given);

// The drawing primitives: lines, boxes, circles, pictures and rows of one
// character. Each checks its arguments, makes its item and dispatches it;
// shapes and rows are drawn only when a page is shown or printed. Positions
// in twips, angles in radians, colours 0x00BBGGRR, styles in the surface's
// own numbering.
class Primitives {
public:
    Primitives(Dispatcher& dispatcher, MessageService& messages, const PictureLoader& pictures);

    // Styles outside 16 bits are refused with PavoError (overflow) and
    // nothing is recorded. A draw width below 1 is recorded as 1, and the
    // caller's variable gets 1 too.
    void printLine(float x1, float y1, float x2, float y2, int32_t colour, int32_t drawMode, int32_t drawStyle,
                   int16_t& drawWidth, Pavo::AlignType alignment);
    void printBox(float x1, float y1, float x2, float y2, int32_t fillColour, int32_t drawStyle, int32_t drawMode,
                  int16_t& drawWidth, int32_t fillStyle, Pavo::AlignType alignment, const QString& innerText);
    void printCircle(float centerX, float centerY, int32_t fillColour, int32_t drawStyle, int32_t drawMode,
                     int16_t& drawWidth, int32_t fillStyle, float radius, Pavo::AlignType alignment,
                     int32_t colour, float startAngle, float endAngle, const QString& innerText, float aspect);

    // A file that does not exist, or that is not a picture (or whose path the
    // record cannot hold), is reported in a message box and not recorded.
    void printPicture(const QString& path, Pavo::AlignPicHorizontalType alignH, Pavo::AlignPicVerticalType alignV);

    // A code of 256 or more is reported in a message box, a negative one is
    // refused with PavoError (invalid argument); neither is recorded. An
    // unknown `placement` becomes K0 in the caller's variable; `after` gets
    // the item's kind (13 or 14), so that the same variable passed again ends
    // the line.
    void printChars(float start, float end, int16_t code, Pavo::DirectionOfPrintCharsType direction,
                    Pavo::AfterPrintType& after, Pavo::WhereToPrintChars& placement);

private:
    Dispatcher& dispatcher_;
    MessageService& messages_;
    const PictureLoader& pictures_;
};

} // namespace Pavo::Internal
