/*
 * Packs the parameters of shapes, character rows, boxed texts and pictures into one fixed-length
 * text and unpacks them again. Writers append their fields in order and finish with filled(),
 * while readers cut each field out by position, so both sides must agree on every width. Numbers
 * pass through the number-field functions, and readFloat and readInteger then check them against
 * the member's type. The functions share no state; a read that overflows throws before any result
 * is returned.
 */
#include "PackedParameters.h"

#include "NumberField.h"
#include "PrintItemRecord.h"
#include "Windows1252.h"

#include <PavoPP1LTR/PavoError.h>

#include <cmath>
#include <limits>

namespace Pavo::Internal::packed {

namespace {

constexpr std::size_t kTextLength = PrintItemRecord::kItemTextLength;

// Positions count from 1, so position 11 starts at index 10. A field that begins past the end of a
// short text is empty and so reads as 0 or as empty text; one that is partly there is returned
// shortened.
std::string_view field(std::string_view text, std::size_t position, std::size_t width)
{
    const std::size_t start = position - 1;
    if (start >= text.size())
        return {};
    return text.substr(start, width);
}

std::string_view field(std::string_view text, PackedField f)
{
    return field(text, f.position, f.width);
}

// The shape's fields follow one another without gaps, in the order they
// are written.
constexpr bool followsOn(PackedField before, PackedField after)
{
    return before.position + before.width == after.position;
}
namespace sf = shapeField;
// writeShape only appends and never looks at a position, while readShape relies on positions
// alone. This check ties the two together: x1 at 1 with width 10 requires y1 at 11. A changed
// width or a field moved in the table stops the build until the following positions agree.
static_assert(sf::x1.position == 1 && followsOn(sf::x1, sf::y1) && followsOn(sf::y1, sf::x2) &&
              followsOn(sf::x2, sf::y2) && followsOn(sf::y2, sf::drawWidth) &&
              followsOn(sf::drawWidth, sf::fillColour) && followsOn(sf::fillColour, sf::drawStyle) &&
              followsOn(sf::drawStyle, sf::drawMode) && followsOn(sf::drawMode, sf::fillStyle) &&
              followsOn(sf::fillStyle, sf::radius) && followsOn(sf::radius, sf::startAngle) &&
              followsOn(sf::startAngle, sf::endAngle) && followsOn(sf::endAngle, sf::aspect) &&
              followsOn(sf::aspect, sf::circleColour) && followsOn(sf::circleColour, sf::alignment) &&
              followsOn(sf::alignment, sf::innerText));

[[noreturn]] void overflow(const char* member)
{
    throw PavoError(PavoError::Overflow,
                    QStringLiteral("Overflow: the packed %1 does not fit its member").arg(QLatin1String(member)));
}

float readFloat(std::string_view text, PackedField f, const char* member)
{
    const double value = readNumberField(field(text, f));
    // The test is negated so that NaN would fail it as well. A field such as "1e999" arrives as
    // HUGE_VAL and ends here too.
    if (!(std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
        overflow(member);
    return static_cast<float>(value);
}

template <typename Int>
Int readInteger(std::string_view text, PackedField f, const char* member)
{
    // Rounding comes before the range check, so for a 16-bit member 32767.4 is accepted as 32767,
    // while 32767.5 becomes 32768 and overflows. The limits of 16-bit and 32-bit types are exact
    // as double; those of a 64-bit type would not be.
    const double value = std::nearbyint(readNumberField(field(text, f)));
    if (!(value >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          value <= static_cast<double>(std::numeric_limits<Int>::max())))
        overflow(member);
    return static_cast<Int>(value);
}

std::string integerIn(long long value, PackedField f)
{
    return fitText(std::to_string(value), f.width);
}

std::string numberIn(float value, PackedField f)
{
    return numberField(value, f.width);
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
    text += numberIn(shape.x1, sf::x1);
    text += numberIn(shape.y1, sf::y1);
    text += numberIn(shape.x2, sf::x2);
    text += numberIn(shape.y2, sf::y2);
    text += integerIn(shape.drawWidth, sf::drawWidth);
    text += integerIn(shape.fillColour, sf::fillColour);
    text += integerIn(shape.drawStyle, sf::drawStyle);
    text += integerIn(shape.drawMode, sf::drawMode);
    text += integerIn(shape.fillStyle, sf::fillStyle);
    text += numberIn(shape.radius, sf::radius);
    text += numberIn(shape.startAngle, sf::startAngle);
    text += numberIn(shape.endAngle, sf::endAngle);
    text += fitText(numberText(shape.aspect).substr(0, sf::aspect.width), sf::aspect.width);
    text += integerIn(shape.circleColour, sf::circleColour);
    // One digit, without a field: an alignment is never wider.
    text += std::to_string(shape.alignment);
    // The cut comes after the conversion, so the limit counts Windows-1252 bytes. A full inner
    // text occupies 93 to 152, and the 28 spaces then end exactly at 180; after a shorter one,
    // filled() makes up the rest.
    text += toWindows1252(shape.innerText).substr(0, sf::innerText.width);
    text += std::string(28, ' ');
    return filled(std::move(text));
}

std::string writeCharRow(char character, int16_t direction, float start, float end)
{
    std::string text(1, character);
    // Just the first character is kept, so that character, direction and eight blanks always take
    // ten places and the row start lands on position 11, where readCharRow expects it.
    text += std::to_string(direction).substr(0, 1);
    text += std::string(8, ' ');
    text += numberField(start, 5);
    text += numberField(end, 5);
    return filled(std::move(text));
}

std::string writeBoxedText(const std::string& text100, const std::string& fields)
{
    // fitText pads in front, so a short text such as "abc" stands at 98 to 100 and the numbers
    // begin at 101 whatever the text's length. The four fields take 40 characters, up to 140.
    return filled(fitText(text100, kPathLength) + fixedField(fields, 40));
}

std::string writePicture(const std::string& path, float widthTwips, float heightTwips)
{
    // The path is padded in front or cut to 100 characters in the same way, which keeps the width
    // at 101 and the height at 111.
    return filled(fitText(path, kPathLength) + numberField(widthTwips, 10) + numberField(heightTwips, 10));
}

ShapeParameters readShape(std::string_view t)
{
    ShapeParameters s;
    s.x1 = readFloat(t, sf::x1, "x1");
    s.y1 = readFloat(t, sf::y1, "y1");
    s.x2 = readFloat(t, sf::x2, "x2");
    s.y2 = readFloat(t, sf::y2, "y2");
    s.drawWidth = readInteger<int16_t>(t, sf::drawWidth, "draw width");
    s.fillColour = readInteger<int32_t>(t, sf::fillColour, "fill colour");
    s.drawStyle = readInteger<int16_t>(t, sf::drawStyle, "draw style");
    s.drawMode = readInteger<int16_t>(t, sf::drawMode, "draw mode");
    s.fillStyle = readInteger<int16_t>(t, sf::fillStyle, "fill style");
    s.radius = readFloat(t, sf::radius, "radius");
    s.startAngle = readFloat(t, sf::startAngle, "start angle");
    s.endAngle = readFloat(t, sf::endAngle, "end angle");
    s.aspect = readFloat(t, sf::aspect, "aspect");
    s.circleColour = readInteger<int32_t>(t, sf::circleColour, "circle colour");
    s.alignment = readInteger<int16_t>(t, sf::alignment, "alignment");
    // The inner text is trimmed while still in Windows-1252 and converted afterwards, the reverse
    // of writeShape.
    s.innerText = fromWindows1252(trimmedField(field(t, sf::innerText)));
    return s;
}

CharRow readCharRow(std::string_view t)
{
    CharRow row;
    // front() needs a non-empty text, so an empty one gives a blank; its numbers then read as 0.
    row.character = t.empty() ? ' ' : t.front();
    row.direction = readInteger<int16_t>(t, PackedField{2, 1}, "row direction");
    row.start = readFloat(t, PackedField{11, 5}, "row start");
    row.end = readFloat(t, PackedField{16, 5}, "row end");
    return row;
}

BoxedText readBoxedText(std::string_view t)
{
    BoxedText b;
    b.text = trimmedField(field(t, 1, kPathLength));
    // Both X values come before the Y values here, unlike in a shape, where x1, y1, x2 and y2
    // alternate.
    b.x1 = readFloat(t, PackedField{101, 10}, "x1");
    b.x2 = readFloat(t, PackedField{111, 10}, "x2");
    b.y1 = readFloat(t, PackedField{121, 10}, "y1");
    b.y2 = readFloat(t, PackedField{131, 10}, "y2");
    return b;
}

PictureParameters readPicture(std::string_view t)
{
    PictureParameters p;
    p.path = trimmedField(field(t, 1, kPathLength));
    p.width = readFloat(t, PackedField{101, 10}, "picture width");
    p.height = readFloat(t, PackedField{111, 10}, "picture height");
    return p;
}

} // namespace Pavo::Internal::packed
