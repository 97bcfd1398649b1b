#pragma once

#include "ShapeParameters.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Pavo::Internal {

// The parameters of items that are not plain text, packed into the record's
// 180-character text field as fixed-width decimal fields (positions counted
// from 1):
//
//   shapes (box, line, circle): the fields of packed::shapeField below, one
//     after the other from position 1, the alignment one digit, the inner
//     text at most 60 characters followed by 28 spaces;
//   character rows: character 1, direction 2, row start 11-15, row end 16-20;
//   boxed texts: text 1-100, x1 101-110, x2 111-120, y1 121-130, y2 131-140;
//   pictures: path 1-100, width 101-110, height 111-120.
//
// Numbers are written right-justified in their field, cut to its first
// characters when longer; they are read back leading spaces ignored, a field
// with no number as 0; integer members are rounded to the nearest whole
// number, ties to even. Reading a value that does not fit its 16-bit or
// 32-bit member (integer or float) raises PavoError (overflow).
namespace packed {

inline constexpr std::size_t kInnerTextLength = 60;
inline constexpr std::size_t kPathLength = 100;

// One fixed-width field of a packed text: its first character, counted
// from 1, and its width in characters.
struct PackedField {
    std::size_t position;
    std::size_t width;
};

// The packed layout of a shape, field by field; every reader and writer of
// shapes takes the positions from here.
namespace shapeField {
inline constexpr PackedField x1{1, 10};
inline constexpr PackedField y1{11, 10};
inline constexpr PackedField x2{21, 10};
inline constexpr PackedField y2{31, 10};
inline constexpr PackedField drawWidth{41, 5};
inline constexpr PackedField fillColour{46, 10};
inline constexpr PackedField drawStyle{56, 2};
inline constexpr PackedField drawMode{58, 2};
inline constexpr PackedField fillStyle{60, 2};
inline constexpr PackedField radius{62, 5};
inline constexpr PackedField startAngle{67, 5};
inline constexpr PackedField endAngle{72, 5};
inline constexpr PackedField aspect{77, 5};
inline constexpr PackedField circleColour{82, 10};
inline constexpr PackedField alignment{92, 1};
inline constexpr PackedField innerText{93, kInnerTextLength};
} // namespace shapeField

// Writing, during recording. Every result is 180 bytes of Windows-1252.
std::string writeShape(const ShapeParameters& shape);
std::string writeCharRow(char character, int16_t direction, float start, float end);
// `fields` are the four 10-character number fields start X, end X, start Y, end Y.
std::string writeBoxedText(const std::string& text100, const std::string& fields);
std::string writePicture(const std::string& path, float widthTwips, float heightTwips);

// A shape's parameters as recorded.
ShapeParameters readShape(std::string_view itemText);

struct CharRow {
    char character = ' ';
    int16_t direction = 0;   // 0 horizontal, 1 vertical
    float start = 0;
    float end = 0;
};
CharRow readCharRow(std::string_view itemText);

struct BoxedText {
    std::string text;        // trimmed, Windows-1252
    float x1 = 0;
    float x2 = 0;
    float y1 = 0;
    float y2 = 0;
};
BoxedText readBoxedText(std::string_view itemText);

struct PictureParameters {
    std::string path;        // trimmed, Windows-1252
    float width = 0;
    float height = 0;
};
PictureParameters readPicture(std::string_view itemText);

} // namespace packed
} // namespace Pavo::Internal
