#include "PackedParameters.h"

#include "NumberField.h"
#include "PrintItemRecord.h"
#include "Windows1252.h"

#include "../../platform/Surface.h"

#include <PavoPP1LTR/PavoError.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pavo::Internal::packed {

namespace {

constexpr std::size_t kTextLength = PrintItemRecord::kItemTextLength;

std::string_view field(std::string_view text, std::size_t position, std::size_t width)
{
    const std::size_t start = position - 1;
    if (start >= text.size())
        return {};
    return text.substr(start, width);
}

[[noreturn]] void overflow(const char* member)
{
    throw PavoError(PavoError::Overflow,
                    QStringLiteral("Overflow: the packed %1 does not fit its member").arg(QLatin1String(member)));
}

float readFloat(std::string_view text, std::size_t position, std::size_t width, const char* member)
{
    const double value = readNumberField(field(text, position, width));
    if (!(std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
        overflow(member);
    return static_cast<float>(value);
}

template <typename Int>
Int readInteger(std::string_view text, std::size_t position, std::size_t width, const char* member)
{
    const double value = std::nearbyint(readNumberField(field(text, position, width)));
    if (!(value >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          value <= static_cast<double>(std::numeric_limits<Int>::max())))
        overflow(member);
    return static_cast<Int>(value);
}

std::string integerField(long long value, std::size_t width)
{
    return fitText(std::to_string(value), width);
}

std::string filled(std::string text)
{
    return fixedField(text, kTextLength);
}

} // namespace

std::string writeShape(const ShapeParameters& shape)
{
    std::string text;
    text.reserve(kTextLength);
    text += numberField(shape.x1, 10);
    text += numberField(shape.y1, 10);
    text += numberField(shape.x2, 10);
    text += numberField(shape.y2, 10);
    text += integerField(shape.drawWidth, 5);
    text += integerField(shape.fillColour, 10);
    text += integerField(shape.drawStyle, 2);
    text += integerField(shape.drawMode, 2);
    text += integerField(shape.fillStyle, 2);
    text += numberField(shape.radius, 5);
    text += numberField(shape.startAngle, 5);
    text += numberField(shape.endAngle, 5);
    text += fitText(numberText(shape.aspect).substr(0, 5), 5);
    text += integerField(shape.circleColour, 10);
    text += std::to_string(shape.alignment);
    text += toWindows1252(shape.innerText).substr(0, kInnerTextLength);
    text += std::string(28, ' ');
    return filled(std::move(text));
}

std::string writeCharRow(char character, int16_t direction, float start, float end)
{
    std::string text(1, character);
    text += std::to_string(direction).substr(0, 1);
    text += std::string(8, ' ');
    text += numberField(start, 5);
    text += numberField(end, 5);
    return filled(std::move(text));
}

std::string writeBoxedText(const std::string& text100, const std::string& fields)
{
    return filled(fitText(text100, kPathLength) + fixedField(fields, 40));
}

std::string writePicture(const std::string& path, float widthTwips, float heightTwips)
{
    return filled(fitText(path, kPathLength) + numberField(widthTwips, 10) + numberField(heightTwips, 10));
}

ShapeParameters readShape(std::string_view t)
{
    ShapeParameters s;
    s.x1 = readFloat(t, 1, 10, "x1");
    s.y1 = readFloat(t, 11, 10, "y1");
    s.x2 = readFloat(t, 21, 10, "x2");
    s.y2 = readFloat(t, 31, 10, "y2");
    s.drawWidth = readInteger<int16_t>(t, 41, 5, "draw width");
    s.fillColour = readInteger<int32_t>(t, 46, 10, "fill colour");
    s.drawStyle = readInteger<int16_t>(t, 56, 2, "draw style");
    s.drawMode = readInteger<int16_t>(t, 58, 2, "draw mode");
    s.fillStyle = readInteger<int16_t>(t, 60, 2, "fill style");
    s.radius = readFloat(t, 62, 5, "radius");
    s.startAngle = readFloat(t, 67, 5, "start angle");
    s.endAngle = readFloat(t, 72, 5, "end angle");
    s.aspect = readFloat(t, 77, 5, "aspect");
    s.circleColour = readInteger<int32_t>(t, 82, 10, "circle colour");
    s.alignment = readInteger<int16_t>(t, 92, 1, "alignment");
    s.innerText = fromWindows1252(trimmedField(field(t, 93, kInnerTextLength)));
    return s;
}

ShapeParameters readShapeZoomed(std::string_view itemText, double zoom, bool zoomCurrentX)
{
    ShapeParameters s = readShape(itemText);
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

CharRow readCharRow(std::string_view t)
{
    CharRow row;
    row.character = t.empty() ? ' ' : t.front();
    row.direction = readInteger<int16_t>(t, 2, 1, "row direction");
    row.start = readFloat(t, 11, 5, "row start");
    row.end = readFloat(t, 16, 5, "row end");
    return row;
}

BoxedText readBoxedText(std::string_view t)
{
    BoxedText b;
    b.text = trimmedField(field(t, 1, kPathLength));
    b.x1 = readFloat(t, 101, 10, "x1");
    b.x2 = readFloat(t, 111, 10, "x2");
    b.y1 = readFloat(t, 121, 10, "y1");
    b.y2 = readFloat(t, 131, 10, "y2");
    return b;
}

PictureParameters readPicture(std::string_view t)
{
    PictureParameters p;
    p.path = trimmedField(field(t, 1, kPathLength));
    p.width = readFloat(t, 101, 10, "picture width");
    p.height = readFloat(t, 111, 10, "picture height");
    return p;
}

void applyPenForPrinter(ShapeParameters& shape, Surface& surface, float screenTwipsPerPixelX,
                        float printerTwipsPerPixelX)
{
    surface.setDrawMode(shape.drawMode);
    surface.setDrawStyle(shape.drawStyle);
    if (shape.drawWidth < 1)
        shape.drawWidth = 1;
    double pixels = std::nearbyint(shape.drawWidth * static_cast<double>(screenTwipsPerPixelX) /
                                   static_cast<double>(printerTwipsPerPixelX));
    // A printer coarser than the screen can round a thin line to 0 pixels,
    // which no surface draws; an unknown printer resolution keeps the width.
    if (!std::isfinite(pixels))
        pixels = shape.drawWidth;
    surface.setDrawWidth(static_cast<int>(std::clamp(pixels, 1.0, 32767.0)));
    surface.setFillColor(shape.fillColour);
    surface.setFillStyle(shape.fillStyle);
}

void applyPenForPreview(ShapeParameters& shape, Surface& surface)
{
    surface.setDrawMode(shape.drawMode);
    surface.setDrawStyle(shape.drawStyle);
    if (shape.drawWidth < 1)
        shape.drawWidth = 1;
    surface.setDrawWidth(shape.drawWidth);
    surface.setFillColor(shape.fillColour);
    surface.setFillStyle(shape.fillStyle);
}

void placeShape(ShapeParameters& s, int16_t kind, int16_t alignH, float W, float L, float R, PlacementTarget target)
{
    const bool circle = kind == static_cast<int16_t>(Kind::Circle);
    const float r = s.radius;
    switch (alignH) {
    case 1: // right
        if (circle) {
            s.x1 = W - R - r;
        } else {
            s.x1 = W - R - (s.x2 - s.x1);
        }
        s.x2 = W - R;
        break;
    case 2: // centre
        if (circle) {
            const float oldX2 = s.x2;
            s.x1 = L + r + (W - L - R - 2 * r) / 2;
            if (target == PlacementTarget::PreviewPage)
                s.x2 = s.x1 + (oldX2 - 2 * r);
        } else {
            const float w = s.x2 - s.x1;
            s.x1 = L + (W - L - R - w) / 2;
            s.x2 = s.x1 + w;
        }
        break;
    case 3: // left
        if (circle) {
            s.x1 = L + r;
            s.x2 = 2 * r;
        } else {
            s.x2 = L + s.x2 - s.x1;
            s.x1 = L;
        }
        break;
    default:
        break;
    }
}

} // namespace Pavo::Internal::packed
