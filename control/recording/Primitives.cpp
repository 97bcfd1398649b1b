/*
 * Turns the host's calls for lines, boxes, circles, pictures and character rows into print items.
 * The shape methods share one path: styles are narrowed to 16 bits, the geometry is filled in,
 * members foreign to the kind are dropped, and the item is dispatched. Pictures and character rows
 * are checked first, and a refused one ends in a message box or an exception before anything
 * reaches the dispatcher. Some arguments are references that are written back, so a call can
 * change what the caller's next call does.
 */
#include "Primitives.h"

#include "Dispatcher.h"
#include "MessageLines.h"
#include "PackedParameters.h"
#include "PrintItem.h"
#include "Windows1252.h"

#include "../../platform/MessageService.h"
#include "../../platform/PictureLoader.h"
#include "../../platform/Surface.h"

#include <PavoPP1LTR/PavoError.h>

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pavo::Internal {

namespace {

// Style arguments are kept in 16 bits, as the record keeps them.
int16_t styleValue(int32_t value, const char* name)
{
    // The test comes before the cast, which would otherwise turn 32768 into -32768 without a sign
    // of it.
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw PavoError(PavoError::Overflow, QStringLiteral("Overflow: a %1 of %2 does not fit 16 bits")
                                                 .arg(QLatin1String(name))
                                                 .arg(value));
    return static_cast<int16_t>(value);
}

// The style members every shape has, each checked to fit 16 bits in the
// order given. A line takes no fill: 0.
struct ShapeStyle {
    int32_t drawStyle = 0;
    int32_t drawMode = 13;
    int32_t fillStyle = 0;
    // Decides which style the error names when several do not fit: with mode and style both at
    // 40000, a line reports the draw mode, a box or circle the draw style.
    bool modeFirst = false;
};

// Fills in only the styles and the width; the caller adds the geometry and colours. The width is
// taken as given here and raised to at least 1 later, in shapeAsItsMethodTakesIt.
ShapeParameters styledShape(const ShapeStyle& style, int16_t drawWidth)
{
    ShapeParameters shape;
    if (style.modeFirst) {
        shape.drawMode = styleValue(style.drawMode, "draw mode");
        shape.drawStyle = styleValue(style.drawStyle, "draw style");
    } else {
        shape.drawStyle = styleValue(style.drawStyle, "draw style");
        shape.drawMode = styleValue(style.drawMode, "draw mode");
    }
    shape.fillStyle = styleValue(style.fillStyle, "fill style");
    shape.drawWidth = drawWidth;
    return shape;
}

QString missingPictureMessage(const QString& path)
{
    return messageLines({QStringLiteral("You defined a bitmap file named ") + path,
                         QStringLiteral("for printing picture,"), QStringLiteral("but the file does not exist,"),
                         QStringLiteral("therefore it would not be presented")});
}

QString invalidPictureMessage(const QString& path)
{
    return messageLines({QStringLiteral("You defined a bitmap file named ") + path,
                         QStringLiteral("which is invalid picture,"),
                         QStringLiteral("therefore it would not be presented")});
}

QString characterCodeMessage(int16_t code)
{
    return messageLines({QStringLiteral("ASCII Code should be little than 255"),
                         QStringLiteral("You defined ASCII = ") + QString::number(code),
                         QStringLiteral("Please contaxt your software supplier to solve this")});
}

// The record holds the path in its first 100 characters, one Windows-1252
// byte each; a path that does not fit could not be found again when the page
// is drawn.
bool pathFitsRecord(const QString& path)
{
    // The length is counted in converted bytes, and converting back shows whether a character was
    // lost: one that Windows-1252 lacks cannot return as itself, so the comparison fails even for
    // a short path.
    const std::string bytes = toWindows1252(path);
    return bytes.size() <= packed::kPathLength && fromWindows1252(bytes) == path;
}

AlignMode alignModeOf(int16_t hostAlignment)
{
    // The number is carried over unchanged for shapes and pictures alike, so AlignMode has to keep
    // the same numbering as the host's alignment types.
    return static_cast<AlignMode>(hostAlignment);
}

// Called once the shape's styles are accepted: only then does the caller's
// draw width become what is recorded, so that a refused shape leaves the
// caller's variable alone.
void dispatchShape(Dispatcher& dispatcher, Kind kind, const ShapeParameters& given, int16_t& drawWidth,
                   Pavo::AlignType alignment)
{
    ShapeParameters shape = shapeAsItsMethodTakesIt(kind, given);
    // The width is written back before the shape is moved into the item, and therefore also before
    // the dispatch: if that throws, the caller already has the adjusted width.
    drawWidth = shape.drawWidth;
    dispatcher.dispatch(PrintItem::shape(kind, std::move(shape), alignModeOf(alignment)));
}

} // namespace

ShapeParameters shapeAsItsMethodTakesIt(Kind kind, const ShapeParameters& given)
{
    // Starts from a default shape and copies over only what the kind uses, so a member not copied
    // keeps its default instead of a stray value from the given shape. A new shape member has to
    // be added here as well, or it is lost on the way to the record.
    ShapeParameters taken;
    taken.x1 = given.x1;
    taken.y1 = given.y1;
    taken.fillColour = given.fillColour;
    taken.drawStyle = given.drawStyle;
    taken.drawMode = given.drawMode;
    // A width of 0 or -3 becomes 1, while 5 stays 5.
    taken.drawWidth = std::max<int16_t>(given.drawWidth, 1);
    if (kind != Kind::Circle) {
        taken.x2 = given.x2;
        taken.y2 = given.y2;
    }
    // A line's 0 is set outright, whatever the given shape holds.
    taken.fillStyle = kind == Kind::Line ? int16_t{0} : given.fillStyle;
    if (kind != Kind::Line)
        taken.innerText = given.innerText;
    if (kind == Kind::Circle) {
        taken.radius = given.radius;
        taken.circleColour = given.circleColour;
        taken.startAngle = given.startAngle;
        taken.endAngle = given.endAngle;
        taken.aspect = given.aspect;
    }
    return taken;
}

Primitives::Primitives(Dispatcher& dispatcher, MessageService& messages, const PictureLoader& pictures)
    : dispatcher_(dispatcher), messages_(messages), pictures_(pictures)
{
}

void Primitives::printLine(float x1, float y1, float x2, float y2, int32_t colour, int32_t drawMode,
                           int32_t drawStyle, int16_t& drawWidth, Pavo::AlignType alignment)
{
    // The initializer follows the member order of ShapeStyle, style before mode, although this
    // method takes the mode first. The final true keeps the order of the checks in step with the
    // arguments.
    ShapeParameters shape = styledShape({drawStyle, drawMode, 0, true}, drawWidth);
    shape.x1 = x1;
    shape.y1 = y1;
    shape.x2 = x2;
    shape.y2 = y2;
    // A line has no colour member of its own; its colour travels as the fill colour.
    shape.fillColour = colour;
    dispatchShape(dispatcher_, Kind::Line, shape, drawWidth, alignment);
}

void Primitives::printBox(float x1, float y1, float x2, float y2, int32_t fillColour, int32_t drawStyle,
                          int32_t drawMode, int16_t& drawWidth, int32_t fillStyle, Pavo::AlignType alignment,
                          const QString& innerText)
{
    // The false makes the draw style the first to be checked, as it comes first among this
    // method's arguments.
    ShapeParameters shape = styledShape({drawStyle, drawMode, fillStyle, false}, drawWidth);
    shape.x1 = x1;
    shape.y1 = y1;
    shape.x2 = x2;
    shape.y2 = y2;
    shape.fillColour = fillColour;
    shape.innerText = innerText;
    dispatchShape(dispatcher_, Kind::Box, shape, drawWidth, alignment);
}

void Primitives::printCircle(float centerX, float centerY, int32_t fillColour, int32_t drawStyle, int32_t drawMode,
                             int16_t& drawWidth, int32_t fillStyle, float radius, Pavo::AlignType alignment,
                             int32_t colour, float startAngle, float endAngle, const QString& innerText,
                             float aspect)
{
    ShapeParameters shape = styledShape({drawStyle, drawMode, fillStyle, false}, drawWidth);
    // The centre travels in the first point. The second point is left unset, as
    // shapeAsItsMethodTakesIt would drop it for a circle.
    shape.x1 = centerX;
    shape.y1 = centerY;
    shape.fillColour = fillColour;
    shape.radius = radius;
    shape.circleColour = colour;
    shape.startAngle = startAngle;
    shape.endAngle = endAngle;
    shape.aspect = aspect;
    shape.innerText = innerText;
    dispatchShape(dispatcher_, Kind::Circle, shape, drawWidth, alignment);
}

void Primitives::printPicture(const QString& path, Pavo::AlignPicHorizontalType alignH,
                              Pavo::AlignPicVerticalType alignV)
{
    // A directory fails this test too, since isFile accepts only a file or a link to one.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        messages_.beep();
        messages_.show(missingPictureMessage(path), MessageButtons::Ok, MessageIcon::None);
        return;
    }
    std::shared_ptr<const Picture> picture;
    try {
        if (pathFitsRecord(path))
            picture = pictures_.load(path);
    } catch (const std::exception&) {
        // Any reason the holder gives leads to the same message below.
    }
    // Three cases meet here with a null picture: the path does not fit the record, the loader
    // threw, or it returned nothing. A path that does not fit is never handed to the loader.
    if (!picture) {
        messages_.show(invalidPictureMessage(path), MessageButtons::Ok, MessageIcon::None);
        return;
    }

    // The picture's top stands at the canvas Y in whole twips; the dispatch
    // paints it there, moves the canvas below it and lets it go.
    PlacedPicture placed{std::move(picture), std::nearbyint(dispatcher_.canvas().currentY()),
                         static_cast<int16_t>(alignV)};
    dispatcher_.dispatch(PrintItem::picture(path, std::move(placed), alignModeOf(alignH)));
}

void Primitives::printChars(float start, float end, int16_t code, Pavo::DirectionOfPrintCharsType direction,
                            Pavo::AfterPrintType& after, Pavo::WhereToPrintChars& placement)
{
    // Corrected before the code is checked, so the caller's variable becomes K0 even when the
    // character is then refused.
    if (placement < Pavo::K0_StartAndEndPointAsDefined || placement > Pavo::K2_StartAndEndPointAsStringOfLastRow)
        placement = Pavo::K0_StartAndEndPointAsDefined;
    // Codes 0 to 255 go on. Both refusals come before `after` is written, so a refused call leaves
    // that variable as it was.
    if (code >= 256) {
        messages_.beep();
        messages_.show(characterCodeMessage(code), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    if (code < 0)
        throw PavoError(PavoError::InvalidArgument,
                        QStringLiteral("Invalid argument: the character code %1 has no character").arg(code));

    // Has to be read before the assignment below overwrites `after`. Any value other than A1 ends
    // the line.
    const bool endLine = after != Pavo::A1_StayWhereYouAre;
    // The caller's variable now holds the item's kind: 13 no longer reads as
    // "stay", so the same variable passed again ends the line.
    after = static_cast<Pavo::AfterPrintType>(endLine ? Kind::CharRowEndLine : Kind::CharRowStay);
    const CharRowParameters row{start, end, static_cast<int16_t>(direction), static_cast<int16_t>(placement)};
    // The code is taken as one Windows-1252 byte, not as a Unicode number: 128 gives the euro
    // sign, not U+0080.
    const std::string character(1, static_cast<char>(static_cast<unsigned char>(code)));
    dispatcher_.dispatch(PrintItem::charRow(fromWindows1252(character), endLine, row));
}

} // namespace Pavo::Internal
