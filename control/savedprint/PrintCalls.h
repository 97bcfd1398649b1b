#pragma once

#include "../recording/ShapeParameters.h"

#include <PavoPP1LTR/PavoEnums.h>

#include <QString>

#include <cstdint>

namespace Pavo::Internal::savedprint {

// What replaying a saved print file calls: the control's print methods, and
// the drawing state of the page canvas that the file's attribute lines set.
// Units as on the control: twips, points, 0x00BBGGRR. Any call may throw;
// the replay then ends, and what was recorded before stays.
class PrintCalls {
public:
    virtual ~PrintCalls() = default;

    // The page canvas only: the stored drawing-state properties are left as
    // the host set them.
    virtual void setCanvasX(float twips) = 0;
    virtual void setCanvasY(float twips) = 0;
    virtual void setCanvasFontSize(float points) = 0;
    virtual void setCanvasBold(bool on) = 0;
    virtual void setCanvasUnderline(bool on) = 0;
    virtual void setCanvasItalic(bool on) = 0;
    virtual void setCanvasStrikethru(bool on) = 0;
    virtual void setCanvasColour(int32_t colour) = 0;
    // As the FontName property sets it: the canvas and the name records get.
    virtual void setFontName(const QString& name) = 0;
    // The character-row direction the control keeps pending (0 horizontal,
    // 1 vertical).
    virtual void setCharRowDirection(int16_t direction) = 0;

    virtual void JumpToNextLine() = 0;
    virtual void printText(const QString& text, Pavo::AfterPrintType entr) = 0;
    // A text recorded with alignment mode 5, "no movement": where the canvas
    // stands, as printText puts it, but the record keeps the mode.
    virtual void printTextInPlace(const QString& text, Pavo::AfterPrintType entr) = 0;
    virtual void centerIT(const QString& text, Pavo::AfterPrintType entr) = 0;
    virtual void LeftIT(const QString& text, Pavo::AfterPrintType entr) = 0;
    virtual void RightIT(const QString& text, Pavo::AfterPrintType entr) = 0;
    virtual void centerMixedLanguages(const QString& text) = 0;
    virtual void SpecialCenter(float startX, float endX, const QString& text, Pavo::AfterPrintType entr,
                               float startY, float endY) = 0;
    virtual void printPicture(const QString& path, Pavo::AlignPicHorizontalType alignH,
                              Pavo::AlignPicVerticalType alignV) = 0;
    virtual void fxPrintingChars(float start, float end, int16_t code, Pavo::DirectionOfPrintCharsType direction,
                                 Pavo::AfterPrintType entr, Pavo::WhereToPrintChars placement) = 0;
    // The shape's alignment member is its AlignType.
    virtual void printBox(const ShapeParameters& box) = 0;
    virtual void printLine(const ShapeParameters& line) = 0;
    virtual void printCircle(const ShapeParameters& circle) = 0;
};

} // namespace Pavo::Internal::savedprint
