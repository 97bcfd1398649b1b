// The replay's pictures (kind 11) and shapes (boxes, lines, circles). They
// take the record's centering shift D but never widen the extents.

#include "RecordReplay.h"

#include "ShapeRules.h"

#include "../recording/PackedParameters.h"
#include "../recording/PageGeometry.h"
#include "../recording/ShapeParameters.h"
#include "../recording/ShapeZoom.h"
#include "../recording/Windows1252.h"

#include "../../platform/Colour.h"
#include "../../platform/Picture.h"
#include "../../platform/PictureLoader.h"
#include "../../platform/Surface.h"

#include <PavoPP1LTR/PavoEnums.h>

#include <cmath>

namespace Pavo::Internal {

namespace {

// A colour its field could not hold (a system colour loses its last digit
// in a 10-character field) is drawn black.
int32_t drawableColour(int32_t colour)
{
    return isLegalColour(colour) ? colour : kBlack;
}

} // namespace

void RecordReplay::drawPicture()
{
    const packed::PictureParameters stored = packed::readPicture(record_.itemText);
    const std::unique_ptr<Picture> picture = pictures_.load(fromWindows1252(stored.path));

    const float z = zoom_;
    const float d = xOffset_;
    const float left = leftMargin();
    const float right = rightMargin();
    const float top = pageTop();
    const float bottom = bottomMargin();
    const float pageWidth = surface_.scaleWidth();
    const float pageHeight = surface_.height();
    const bool zoomed = z != 1.0f;
    const bool magnified = magnification_ != 1.0f;

    // Not its sides but the picture's area follows the zoom: each side is
    // multiplied by the square root of z, from the size it was recorded at.
    // A magnified page multiplies the sides by z, as everything else on it.
    float drawnWidth = picture->widthTwips();
    float drawnHeight = picture->heightTwips();
    // What a vertically centred picture is centred by: its natural height,
    // on a magnified page magnified with it.
    const float centredHeight = picture->heightTwips() * magnification_;
    if (zoomed) {
        if (settings_.zoomOptions.currentX) {
            surface_.setCurrentX(record_.curX * z + d);
            unscaledX_ = record_.curX + d;
        }
        const double w0 = stored.width;
        const double h0 = stored.height;
        if (!(w0 > 0 && h0 > 0)) {
            drawnWidth = 0;
            drawnHeight = 0;
        } else if (magnified) {
            drawnWidth = static_cast<float>(w0 * static_cast<double>(z));
            drawnHeight = static_cast<float>(h0 * static_cast<double>(z));
        } else {
            const double area = w0 * h0 * static_cast<double>(z);
            drawnWidth = static_cast<float>(std::sqrt(w0 * area / h0));
            drawnHeight = static_cast<float>(h0 * static_cast<double>(drawnWidth) / w0);
        }
    }

    switch (record_.alignV) {
    case Pavo::A1_AlignPicVerticalTop: surface_.setCurrentY(top); break;
    case Pavo::A2_AlignPicVerticalCenter:
        surface_.setCurrentY(top + (pageHeight - bottom - top - centredHeight) / 2);
        break;
    case Pavo::A3_AlignPicVerticalBottom: surface_.setCurrentY(pageHeight - bottom - drawnHeight); break;
    default: break;
    }

    float x = 0;
    switch (static_cast<AlignMode>(record_.alignH)) {
    // The pen X holds the shift already; it counts twice, as it always has.
    case AlignMode::None: x = surface_.currentX() + d; break;
    case AlignMode::Right: x = pageWidth - right - drawnWidth; break;
    case AlignMode::Centre: x = left + (pageWidth - left - right - drawnWidth) / 2; break;
    case AlignMode::Left: x = left; break;
    // Centred by the recorder, and anything else: not drawn.
    default: return;
    }
    if (zoomed)
        surface_.paintPicture(*picture, x, surface_.currentY(), drawnWidth, drawnHeight);
    else
        surface_.paintPicture(*picture, x, surface_.currentY());
}

void RecordReplay::drawShape()
{
    const auto kind = static_cast<Kind>(record_.kind);
    ShapeParameters shape = zoomedShape(packed::readShape(record_.itemText), zoom_, settings_.zoomOptions.currentX);
    shape.fillColour = drawableColour(shape.fillColour);
    shape.circleColour = drawableColour(shape.circleColour);
    if (previewRules())
        applyPreviewPen(shape, surface_, magnification_);
    else
        applyPrinterPen(shape, surface_, settings_.screenTwipsPerPixelX, settings_.printerTwipsPerPixelX);
    placeShape(shape, kind, static_cast<AlignMode>(record_.alignH), surface_.scaleWidth(), leftMargin(),
               rightMargin(), previewRules() ? PlacementTarget::PreviewPage : PlacementTarget::OutputSurface);

    const float d = xOffset_;
    const QString& inner = shape.innerText;
    switch (kind) {
    case Kind::Box: {
        surface_.box(shape.x1 + d, shape.y1, shape.x2 + d, shape.y2, shape.fillColour);
        if (inner.isEmpty())
            break;
        // Centred in the box, or from its left side when it is too wide.
        const float boxWidth = std::fabs(shape.x2 - shape.x1);
        const float textWidth = surface_.textWidth(inner);
        surface_.setCurrentX(textWidth > boxWidth ? shape.x1 + d : shape.x1 + d + (boxWidth - textWidth) / 2);
        unscaledX_ = surface_.currentX();
        surface_.setCurrentY(shape.y1 + (shape.y2 - shape.y1) / 2 - surface_.textHeight(inner) / 2);
        surface_.print(inner);
        break;
    }
    case Kind::Line:
        surface_.line(shape.x1 + d, shape.y1, shape.x2 + d, shape.y2, shape.fillColour);
        break;
    case Kind::Circle: {
        const float r = shape.radius;
        if (shape.aspect > 0)
            surface_.circle(shape.x1 + d, shape.y1, r, shape.circleColour, shape.startAngle, shape.endAngle,
                         shape.aspect);
        else
            surface_.circle(shape.x1 + d, shape.y1, r, shape.circleColour, 0, 0, 1);
        if (inner.isEmpty())
            break;
        // Centred on the circle, or from its centre when wider than it.
        const float textWidth = surface_.textWidth(inner);
        const float diameter = 2 * r;
        surface_.setCurrentX(diameter >= textWidth ? shape.x1 + d - r + (diameter - textWidth) / 2 : shape.x1 + d);
        unscaledX_ = surface_.currentX();
        surface_.setCurrentY(shape.y1 - surface_.textHeight(inner) / 2);
        surface_.print(inner);
        break;
    }
    default:
        break;
    }
}

} // namespace Pavo::Internal
