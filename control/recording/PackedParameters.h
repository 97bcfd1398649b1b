#pragma once

#include "PendingItem.h"

#include <string>
#include <string_view>

namespace Pavo::Internal {

class Surface;

// The parameters of items that are not plain text, packed into the record's
// 180-character text field as fixed-width decimal fields (positions counted
// from 1):
//
//   shapes (box, line, circle): x1 1-10, y1 11-20, x2 21-30, y2 31-40,
//     draw width 41-45, fill colour 46-55, draw style 56-57, draw mode 58-59,
//     fill style 60-61, radius 62-66, start angle 67-71, end angle 72-76,
//     aspect 77-81, circle colour 82-91, alignment 92 (one digit),
//     inner text 93-152;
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

// Writing, during recording. Every result is 180 bytes of Windows-1252.
std::string writeShape(const ShapeParameters& shape);
std::string writeCharRow(char character, int16_t direction, float start, float end);
// `fields` are the four 10-character number fields start X, end X, start Y, end Y.
std::string writeBoxedText(const std::string& text100, const std::string& fields);
std::string writePicture(const std::string& path, float widthTwips, float heightTwips);

// A shape's parameters as recorded.
ShapeParameters readShape(std::string_view itemText);
// The same, scaled by the zoom factor: x2, y1, y2 and the radius always, x1
// only when current X follows the zoom; angles, aspect, colours and styles
// never.
ShapeParameters readShapeZoomed(std::string_view itemText, double zoom, bool zoomCurrentX);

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

// Pen and fill on a printer surface: the draw width (pixels) is converted so
// that a line is as thick on paper as it looks on the screen, and is at least
// 1 printer pixel. A width below 1 is raised to 1 in the shape too.
void applyPenForPrinter(ShapeParameters& shape, Surface& surface, float screenTwipsPerPixelX,
                        float printerTwipsPerPixelX);
// Pen and fill on a preview page, the draw width in pixels as it stands.
void applyPenForPreview(ShapeParameters& shape, Surface& surface);

// Which surface a shape is placed on: a centred circle's x2 follows only on
// the preview page.
enum class PlacementTarget { PreviewPage, OutputSurface };

// Moves a shape horizontally by its alignment (1 right, 2 centre, 3 left)
// between the margins of a page `width` twips wide; y values never move.
void placeShape(ShapeParameters& shape, int16_t kind, int16_t alignH, float width, float leftMargin,
                float rightMargin, PlacementTarget target);

} // namespace packed
} // namespace Pavo::Internal
