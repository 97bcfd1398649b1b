#pragma once

#include "../recording/ShapeParameters.h"
#include "../recording/PrintItemRecord.h"

namespace Pavo::Internal {

class Surface;

// How a replayed shape (box, line, circle) takes its pen and its place, on
// the preview page and on paper.

// Pen and fill on a preview page: the draw width in screen pixels times
// `magnification` (z on a magnified page, else 1), rounded to a whole pixel
// and at least 1. A dashed or dotted line one pixel wide stays one pixel
// wide, the only width a surface dashes. A width below 1 is raised to 1 in
// the shape too.
void applyPreviewPen(ShapeParameters& shape, Surface& surface, float magnification);
// Pen and fill on a printer surface: the draw width is converted from screen
// pixels to printer pixels, so that a line is as thick on paper as it looks
// on the screen, and is at least 1 printer pixel. A width below 1 is raised
// to 1 in the shape too.
void applyPrinterPen(ShapeParameters& shape, Surface& surface, float screenTwipsPerPixelX,
                     float printerTwipsPerPixelX);

// Which surface a shape is placed on: a centred circle's x2 follows only on
// the preview page.
enum class PlacementTarget { PreviewPage, OutputSurface };

// Moves a shape horizontally by its alignment (right, centre, left; any
// other value leaves it) between the margins of a page `width` twips wide;
// y values never move. A circle is placed by its centre and radius.
void placeShape(ShapeParameters& shape, Kind kind, AlignMode alignment, float width, float leftMargin,
                float rightMargin, PlacementTarget target);

} // namespace Pavo::Internal
