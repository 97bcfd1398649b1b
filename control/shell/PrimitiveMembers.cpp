// The drawing primitives of the control: lines, boxes, circles, pictures and
// rows of one character. Each stores its arguments as the pending item and
// dispatches it; shapes and rows are drawn only when a page is shown or
// printed.

#include "ControlImpl.h"

#include "../recording/PackedParameters.h"
#include "../recording/PrintItemRecord.h"
#include "../recording/Windows1252.h"

#include <QFileInfo>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

using Pavo::Internal::Kind;
using Pavo::Internal::MessageButtons;
using Pavo::Internal::MessageIcon;

const QString kLineBreak = QStringLiteral("\r\n");

// Style arguments are kept in 16 bits, as the record keeps them.
int16_t styleValue(int32_t value, const char* name)
{
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw PavoError(PavoError::Overflow, QStringLiteral("Overflow: a %1 of %2 does not fit 16 bits")
                                                 .arg(QLatin1String(name))
                                                 .arg(value));
    return static_cast<int16_t>(value);
}

// A draw width below 1 is recorded as 1, and the caller's variable gets 1 too.
int16_t raisedDrawWidth(int16_t& width)
{
    if (width < 1)
        width = 1;
    return width;
}

QString missingPictureMessage(const QString& path)
{
    return QStringList{QStringLiteral("You defined a bitmap file named ") + path,
                       QStringLiteral("for printing picture,"), QStringLiteral("but the file does not exist,"),
                       QStringLiteral("therefore it would not be presented")}
        .join(kLineBreak);
}

QString invalidPictureMessage(const QString& path)
{
    return QStringList{QStringLiteral("You defined a bitmap file named ") + path,
                       QStringLiteral("which is invalid picture,"),
                       QStringLiteral("therefore it would not be presented")}
        .join(kLineBreak);
}

QString characterCodeMessage(int16_t code)
{
    return QStringList{QStringLiteral("ASCII Code should be little than 255"),
                       QStringLiteral("You defined ASCII = ") + QString::number(code),
                       QStringLiteral("Please contaxt your software supplier to solve this")}
        .join(kLineBreak);
}

// The record holds the path in its first 100 characters, one Windows-1252
// byte each; a path that does not fit could not be found again when the page
// is drawn.
bool pathFitsRecord(const QString& path)
{
    const std::string bytes = Pavo::Internal::toWindows1252(path);
    return bytes.size() <= Pavo::Internal::packed::kPathLength && Pavo::Internal::fromWindows1252(bytes) == path;
}

// Shapes are dispatched with no text: right, centre and left alignment move
// the canvas X as for an empty text, and the dispatch packs the parameters.
void recordShape(Pavo::Internal::PendingItem& pending, Pavo::Internal::Dispatcher& dispatcher, Kind kind,
                 const Pavo::Internal::ShapeParameters& shape, Pavo::AlignType alignment)
{
    pending.shape = shape;
    pending.shapePending = true;
    pending.alignMode = static_cast<int16_t>(alignment);
    pending.kind = static_cast<int16_t>(kind);
    dispatcher.dispatch(QString());
}

} // namespace

void PavoPP1LTR::printLine(float lStartCurX, float lStartCurY, float lEndCurX, float lEndCurY, int32_t lColor,
                           int32_t lDrawMode, int32_t lDrawStyle, int16_t& lDrawWidth, Pavo::AlignType AL)
{
    Pavo::Internal::ShapeParameters shape;
    shape.drawMode = styleValue(lDrawMode, "draw mode");
    shape.drawStyle = styleValue(lDrawStyle, "draw style");
    // A line takes no fill: the members it does not set are recorded as 0.
    shape.fillStyle = 0;
    shape.x1 = lStartCurX;
    shape.y1 = lStartCurY;
    shape.x2 = lEndCurX;
    shape.y2 = lEndCurY;
    shape.fillColour = lColor;
    shape.drawWidth = raisedDrawWidth(lDrawWidth);
    recordShape(d->pending, d->dispatcher, Kind::Line, shape, AL);
}

void PavoPP1LTR::printLine(float lStartCurX, float lStartCurY, float lEndCurX, float lEndCurY, int32_t lColor,
                           int32_t lDrawMode, int32_t lDrawStyle, int16_t&& lDrawWidth, Pavo::AlignType AL)
{
    printLine(lStartCurX, lStartCurY, lEndCurX, lEndCurY, lColor, lDrawMode, lDrawStyle, lDrawWidth, AL);
}

void PavoPP1LTR::printBox(float bStartCurX, float bStartCurY, float bEndCurX, float bEndCurY, int32_t bFillColor,
                          int32_t bDrawStyle, int32_t bDrawMode, int16_t& bDrawWidth, int32_t bFillStyle,
                          Pavo::AlignType AL, const QString& txtInsideBox)
{
    Pavo::Internal::ShapeParameters shape;
    shape.drawStyle = styleValue(bDrawStyle, "draw style");
    shape.drawMode = styleValue(bDrawMode, "draw mode");
    shape.fillStyle = styleValue(bFillStyle, "fill style");
    shape.x1 = bStartCurX;
    shape.y1 = bStartCurY;
    shape.x2 = bEndCurX;
    shape.y2 = bEndCurY;
    shape.fillColour = bFillColor;
    shape.innerText = txtInsideBox;
    shape.drawWidth = raisedDrawWidth(bDrawWidth);
    recordShape(d->pending, d->dispatcher, Kind::Box, shape, AL);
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
    Pavo::Internal::ShapeParameters shape;
    shape.drawStyle = styleValue(cDrawStyle, "draw style");
    shape.drawMode = styleValue(cDrawMode, "draw mode");
    shape.fillStyle = styleValue(cFillStyle, "fill style");
    // A circle has no end point: x2 and y2 are recorded as 0.
    shape.x1 = CenterPointOfCurX;
    shape.y1 = CenterPointOfCury;
    shape.fillColour = cFillColor;
    shape.radius = CRadius;
    shape.circleColour = cColor;
    shape.startAngle = StartRadians;
    shape.endAngle = EndRadians;
    shape.aspect = AspectRatio;
    shape.innerText = txtInsideCircle;
    shape.drawWidth = raisedDrawWidth(cDrawWidth);
    recordShape(d->pending, d->dispatcher, Kind::Circle, shape, AL);
}

void PavoPP1LTR::printCircle(float CenterPointOfCurX, float CenterPointOfCury, int32_t cFillColor,
                             int32_t cDrawStyle, int32_t cDrawMode, int16_t&& cDrawWidth, int32_t cFillStyle,
                             float CRadius, Pavo::AlignType AL, int32_t cColor, float StartRadians, float EndRadians,
                             const QString& txtInsideCircle, float AspectRatio)
{
    printCircle(CenterPointOfCurX, CenterPointOfCury, cFillColor, cDrawStyle, cDrawMode, cDrawWidth, cFillStyle,
                CRadius, AL, cColor, StartRadians, EndRadians, txtInsideCircle, AspectRatio);
}

void PavoPP1LTR::printPicture(const QString& txtFileBitmap, Pavo::AlignPicHorizontalType ALH,
                              Pavo::AlignPicVerticalType ALV)
{
    Pavo::Internal::MessageService& messages = *d->services->messages;
    if (txtFileBitmap.isEmpty() || !QFileInfo(txtFileBitmap).isFile()) {
        messages.beep();
        messages.show(missingPictureMessage(txtFileBitmap), MessageButtons::Ok, MessageIcon::None);
        return;
    }
    std::shared_ptr<const Pavo::Internal::Picture> picture;
    try {
        if (pathFitsRecord(txtFileBitmap))
            picture = d->services->pictures->load(txtFileBitmap);
    } catch (const std::exception&) {
        // Any reason the holder gives leads to the same message below.
    }
    if (!picture) {
        messages.show(invalidPictureMessage(txtFileBitmap), MessageButtons::Ok, MessageIcon::None);
        return;
    }

    // The picture's top stands at the canvas Y in whole twips; the dispatch
    // paints it there, moves the canvas below it and lets it go.
    d->pending.pictureTopY = std::nearbyint(d->pageCanvas->currentY());
    d->pending.picture = std::move(picture);
    d->pending.alignMode = static_cast<int16_t>(ALH);
    d->pending.pictureAlignV = static_cast<int16_t>(ALV);
    d->pending.kind = static_cast<int16_t>(Kind::Picture);
    d->dispatcher.dispatch(txtFileBitmap);
}

void PavoPP1LTR::fxPrintingChars(float startTwipsPoint, float endTwipsPoint, int16_t ASCIICode,
                                 Pavo::DirectionOfPrintCharsType DR, Pavo::AfterPrintType& Entr,
                                 Pavo::WhereToPrintChars& cKind)
{
    if (cKind < Pavo::K0_StartAndEndPointAsDefined || cKind > Pavo::K2_StartAndEndPointAsStringOfLastRow)
        cKind = Pavo::K0_StartAndEndPointAsDefined;
    if (ASCIICode >= 256) {
        d->services->messages->beep();
        d->services->messages->show(characterCodeMessage(ASCIICode), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    if (ASCIICode < 0)
        throw PavoError(PavoError::InvalidArgument,
                        QStringLiteral("Invalid argument: the character code %1 has no character").arg(ASCIICode));

    // Pending only once the row is going to be recorded, so that a refused
    // code leaves nothing behind for the next item.
    d->pending.charsKind = static_cast<int16_t>(cKind);
    d->pending.rowStart = startTwipsPoint;
    d->pending.rowEnd = endTwipsPoint;
    d->pending.rowDirection = static_cast<int16_t>(DR);
    const Kind kind = Entr == Pavo::A1_StayWhereYouAre ? Kind::CharRowStay : Kind::CharRowEndLine;
    // The caller's variable now holds the item's kind: 13 no longer reads as
    // "stay", so the same variable passed again ends the line.
    Entr = static_cast<Pavo::AfterPrintType>(kind);
    d->pending.kind = static_cast<int16_t>(kind);
    const std::string character(1, static_cast<char>(static_cast<unsigned char>(ASCIICode)));
    d->dispatcher.dispatch(Pavo::Internal::fromWindows1252(character));
}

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

void PavoPP1LTR::fxPrintingChars(float startTwipsPoint, float endTwipsPoint, int16_t ASCIICode,
                                 Pavo::DirectionOfPrintCharsType DR, Pavo::AfterPrintType&& Entr,
                                 Pavo::WhereToPrintChars&& cKind)
{
    fxPrintingChars(startTwipsPoint, endTwipsPoint, ASCIICode, DR, Entr, cKind);
}
