// The drawing primitives of the control: lines, boxes, circles, pictures and
// rows of one character (the primitives component checks and records them).

#include "ControlImpl.h"

// Forwards the control's drawing calls to the primitives object held by Impl, adding no checks of
// its own. The methods that may hand a value back take it by non-const reference, and that form
// alone calls the primitives. The && forms exist so that callers can also pass a literal or a
// temporary; each ends in the & form, so a change to a primitive's call belongs in one place.
// Whatever is written to such a reference reaches the caller's variable in the & form and is lost
// with the temporary in the && form.
void PavoPP1LTR::printLine(float lStartCurX, float lStartCurY, float lEndCurX, float lEndCurY, int32_t lColor,
                           int32_t lDrawMode, int32_t lDrawStyle, int16_t& lDrawWidth, Pavo::AlignType AL)
{
    d->primitives.printLine(lStartCurX, lStartCurY, lEndCurX, lEndCurY, lColor, lDrawMode, lDrawStyle, lDrawWidth,
                            AL);
}

// Inside the body lDrawWidth has a name and is therefore an lvalue, so the call picks the int16_t&
// overload. Wrapped in std::move it would pick this overload again and recurse without end. A
// caller's int variable also lands here, converted to a temporary int16_t, so its own value stays
// as it was.
void PavoPP1LTR::printLine(float lStartCurX, float lStartCurY, float lEndCurX, float lEndCurY, int32_t lColor,
                           int32_t lDrawMode, int32_t lDrawStyle, int16_t&& lDrawWidth, Pavo::AlignType AL)
{
    printLine(lStartCurX, lStartCurY, lEndCurX, lEndCurY, lColor, lDrawMode, lDrawStyle, lDrawWidth, AL);
}

// Style comes before mode here, while printLine takes mode before style. Both are int32_t, so
// swapped arguments compile without a word.
void PavoPP1LTR::printBox(float bStartCurX, float bStartCurY, float bEndCurX, float bEndCurY, int32_t bFillColor,
                          int32_t bDrawStyle, int32_t bDrawMode, int16_t& bDrawWidth, int32_t bFillStyle,
                          Pavo::AlignType AL, const QString& txtInsideBox)
{
    d->primitives.printBox(bStartCurX, bStartCurY, bEndCurX, bEndCurY, bFillColor, bDrawStyle, bDrawMode, bDrawWidth,
                           bFillStyle, AL, txtInsideBox);
}

void PavoPP1LTR::printBox(float bStartCurX, float bStartCurY, float bEndCurX, float bEndCurY, int32_t bFillColor,
                          int32_t bDrawStyle, int32_t bDrawMode, int16_t&& bDrawWidth, int32_t bFillStyle,
                          Pavo::AlignType AL, const QString& txtInsideBox)
{
    printBox(bStartCurX, bStartCurY, bEndCurX, bEndCurY, bFillColor, bDrawStyle, bDrawMode, bDrawWidth, bFillStyle,
             AL, txtInsideBox);
}

void PavoPP1LTR::printCircle(float CenterPointOfCurX, float CenterPointOfCury, int32_t cFillColor,
                             int32_t cDrawStyle, int32_t cDrawMode, int16_t& cDrawWidth, int32_t cFillStyle,
                             float CRadius, Pavo::AlignType AL, int32_t cColor, float StartRadians, float EndRadians,
                             const QString& txtInsideCircle, float AspectRatio)
{
    // The arguments are passed by position, and neighbours share types: StartRadians and
    // EndRadians are both float, cFillColor, cDrawStyle and cDrawMode all int32_t. Keep the order
    // in step with the primitive's own.
    d->primitives.printCircle(CenterPointOfCurX, CenterPointOfCury, cFillColor, cDrawStyle, cDrawMode, cDrawWidth,
                              cFillStyle, CRadius, AL, cColor, StartRadians, EndRadians, txtInsideCircle, AspectRatio);
}

void PavoPP1LTR::printCircle(float CenterPointOfCurX, float CenterPointOfCury, int32_t cFillColor,
                             int32_t cDrawStyle, int32_t cDrawMode, int16_t&& cDrawWidth, int32_t cFillStyle,
                             float CRadius, Pavo::AlignType AL, int32_t cColor, float StartRadians, float EndRadians,
                             const QString& txtInsideCircle, float AspectRatio)
{
    printCircle(CenterPointOfCurX, CenterPointOfCury, cFillColor, cDrawStyle, cDrawMode, cDrawWidth, cFillStyle,
                CRadius, AL, cColor, StartRadians, EndRadians, txtInsideCircle, AspectRatio);
}

// ReadPrint does not come through here: its replay presents pictures with primitives of its own,
// so a change made here leaves replayed pictures as they were.
void PavoPP1LTR::printPicture(const QString& txtFileBitmap, Pavo::AlignPicHorizontalType ALH,
                              Pavo::AlignPicVerticalType ALV)
{
    d->primitives.printPicture(txtFileBitmap, ALH, ALV);
}

void PavoPP1LTR::fxPrintingChars(float startTwipsPoint, float endTwipsPoint, int16_t ASCIICode,
                                 Pavo::DirectionOfPrintCharsType DR, Pavo::AfterPrintType& Entr,
                                 Pavo::WhereToPrintChars& cKind)
{
    d->primitives.printChars(startTwipsPoint, endTwipsPoint, ASCIICode, DR, Entr, cKind);
}

// Two reference parameters need four overloads, one for each mix of variable and temporary. This
// one takes a temporary Entr with a variable cKind.
void PavoPP1LTR::fxPrintingChars(float startTwipsPoint, float endTwipsPoint, int16_t ASCIICode,
                                 Pavo::DirectionOfPrintCharsType DR, Pavo::AfterPrintType&& Entr,
                                 Pavo::WhereToPrintChars& cKind)
{
    fxPrintingChars(startTwipsPoint, endTwipsPoint, ASCIICode, DR, Entr, cKind);
}

void PavoPP1LTR::fxPrintingChars(float startTwipsPoint, float endTwipsPoint, int16_t ASCIICode,
                                 Pavo::DirectionOfPrintCharsType DR, Pavo::AfterPrintType& Entr,
                                 Pavo::WhereToPrintChars&& cKind)
{
    fxPrintingChars(startTwipsPoint, endTwipsPoint, ASCIICode, DR, Entr, cKind);
}

// Both names are lvalues in the body, so this goes straight to the overload with two plain
// references, not through the mixed ones.
void PavoPP1LTR::fxPrintingChars(float startTwipsPoint, float endTwipsPoint, int16_t ASCIICode,
                                 Pavo::DirectionOfPrintCharsType DR, Pavo::AfterPrintType&& Entr,
                                 Pavo::WhereToPrintChars&& cKind)
{
    fxPrintingChars(startTwipsPoint, endTwipsPoint, ASCIICode, DR, Entr, cKind);
}
