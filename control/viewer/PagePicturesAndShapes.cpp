// The page renderer's pictures (kind 11) and shapes (boxes, lines, circles).
// They take the page's centering shift D but never widen the extents.

#include "PageRenderer.h"

#include "ViewState.h"

#include "../recording/PackedParameters.h"
#include "../recording/PageGeometry.h"
#include "../recording/PendingItem.h"
#include "../recording/Windows1252.h"

#include "../../platform/Colour.h"
#include "../../platform/Picture.h"
#include "../../platform/PictureLoader.h"
#include "../../platform/Surface.h"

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

void PageRenderer::drawPicture()
{
    const packed::PictureParameters stored = packed::readPicture(record_.itemText);
    const std::unique_ptr<Picture> picture = pictures_.load(fromWindows1252(stored.path));

    const float z = zoom_;
    const float d = xOffset_;
    const float left = geometry_.leftMargin;
    const float right = geometry_.rightMargin;
    const float top = geometry_.pageTopY;
    const float bottom = geometry_.bottomMargin;
    const float pageWidth = page_.scaleWidth();
    const float pageHeight = page_.height();
    const bool zoomed = z != 1.0f;

    // Not its sides but the picture's area follows the zoom: each side is
    // multiplied by the square root of z, from the size it was recorded at.
    float drawnWidth = picture->widthTwips();
    float drawnHeight = picture->heightTwips();
    if (zoomed) {
        if (view_.zoomOptions.currentX) {
            page_.setCurrentX(record_.curX * z + d);
            unscaledX_ = record_.curX + d;
        }
        const double w0 = stored.width;
        const double h0 = stored.height;
        if (w0 > 0 && h0 > 0) {
            const double area = w0 * h0 * static_cast<double>(z);
            drawnWidth = static_cast<float>(std::sqrt(w0 * area / h0));
            drawnHeight = static_cast<float>(h0 * static_cast<double>(drawnWidth) / w0);
        } else {
            drawnWidth = 0;
            drawnHeight = 0;
        }
    }

    switch (record_.alignV) {
    case 1: page_.setCurrentY(top); break;
    case 2: page_.setCurrentY(top + (pageHeight - bottom - top - picture->heightTwips()) / 2); break;
    case 3: page_.setCurrentY(pageHeight - bottom - drawnHeight); break;
    default: break;
    }

    float x = 0;
    switch (record_.alignH) {
    // The pen X holds the shift already; it counts twice, as it always has.
    case 0: x = page_.currentX() + d; break;
    case 1: x = pageWidth - right - drawnWidth; break;
    case 2: x = left + (pageWidth - left - right - drawnWidth) / 2; break;
    case 3: x = left; break;
    // Centred by the recorder (4) and anything else: not drawn.
    default: return;
    }
    if (zoomed)
        page_.paintPicture(*picture, x, page_.currentY(), drawnWidth, drawnHeight);
    else
        page_.paintPicture(*picture, x, page_.currentY());
}

void PageRenderer::drawShape()
{
    const auto kind = static_cast<Kind>(record_.kind);
    ShapeParameters shape = packed::readShapeZoomed(record_.itemText, zoom_, view_.zoomOptions.currentX);
    shape.fillColour = drawableColour(shape.fillColour);
    shape.circleColour = drawableColour(shape.circleColour);
    packed::applyPenForPreview(shape, page_);
    packed::placeShape(shape, record_.kind, record_.alignH, page_.scaleWidth(), geometry_.leftMargin,
                       geometry_.rightMargin, packed::PlacementTarget::PreviewPage);

    const float d = xOffset_;
    const QString& inner = shape.innerText;
    switch (kind) {
    case Kind::Box: {
        page_.box(shape.x1 + d, shape.y1, shape.x2 + d, shape.y2, shape.fillColour);
        if (inner.isEmpty())
            break;
        // Centred in the box, or from its left side when it is too wide.
        const float boxWidth = std::fabs(shape.x2 - shape.x1);
        const float textWidth = page_.textWidth(inner);
        page_.setCurrentX(textWidth > boxWidth ? shape.x1 + d : shape.x1 + d + (boxWidth - textWidth) / 2);
        unscaledX_ = page_.currentX();
        page_.setCurrentY(shape.y1 + (shape.y2 - shape.y1) / 2 - page_.textHeight(inner) / 2);
        page_.print(inner);
        break;
    }
    case Kind::Line:
        page_.line(shape.x1 + d, shape.y1, shape.x2 + d, shape.y2, shape.fillColour);
        break;
    case Kind::Circle: {
        const float r = shape.radius;
        if (shape.aspect > 0)
            page_.circle(shape.x1 + d, shape.y1, r, shape.circleColour, shape.startAngle, shape.endAngle,
                         shape.aspect);
        else
            page_.circle(shape.x1 + d, shape.y1, r, shape.circleColour, 0, 0, 1);
        if (inner.isEmpty())
            break;
        // Centred on the circle, or from its centre when wider than it.
        const float textWidth = page_.textWidth(inner);
        const float diameter = 2 * r;
        page_.setCurrentX(diameter >= textWidth ? shape.x1 + d - r + (diameter - textWidth) / 2 : shape.x1 + d);
        unscaledX_ = page_.currentX();
        page_.setCurrentY(shape.y1 - page_.textHeight(inner) / 2);
        page_.print(inner);
        break;
    }
    default:
        break;
    }
}

} // namespace Pavo::Internal
