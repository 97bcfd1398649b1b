/*
 * Draws a page in twips, either into an image of its own or onto a painter lent by the caller.
 * Drawing calls reach painter(), which returns the lent painter if there is one and otherwise
 * brings the image to the wanted size and opens a painter on it. Size changes and clear()
 * therefore take effect at the next call of painter(), not at once. The surface's own painter is
 * ended before the image is replaced, filled or handed out.
 */
#include "QtImageSurface.h"

#include "../ScreenService.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Pavo::Internal {

QtImageSurface::QtImageSurface(float twipsPerPixel, double devicePixelRatio)
    : twipsPerPixel_(twipsPerPixel > 0 ? twipsPerPixel : 15.0f),
      devicePixelRatio_(devicePixelRatio > 0 ? devicePixelRatio : 1.0)
{
}

QtImageSurface::QtImageSurface(const ScreenService& screen)
    : QtImageSurface(screen.twipsPerPixelX(), screen.devicePixelRatio())
{
}

QtImageSurface::~QtImageSurface()
{
    // Restores the lent painter, which must therefore still exist unless stopDrawingOnto() was
    // called before.
    stopDrawingOnto();
    endPainting();
}

QSize QtImageSurface::pixelSize() const
{
    if (!visibleArea_.isNull()) {
        const QSizeF device = QSizeF(visibleArea_.size()) * devicePixelRatio_;
        return {std::max(1, static_cast<int>(std::ceil(device.width()))),
                std::max(1, static_cast<int>(std::ceil(device.height())))};
    }
    // A hair below a whole pixel is that pixel: 11910 twips at 15 are 794.
    const auto pixels = [this](float twips) {
        const double exact = static_cast<double>(twips) / twipsPerPixel_ * devicePixelRatio_;
        if (!(exact > 0))
            return 0;
        // Limited while still a double, so a huge page cannot overflow the conversion to int.
        return static_cast<int>(std::min(std::ceil(exact - 1e-6), static_cast<double>(kMaxPixels)));
    };
    return {std::max(1, pixels(width_)), std::max(1, pixels(height_))};
}

void QtImageSurface::endPainting()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void QtImageSurface::drawOnto(QPainter& target, const QRect& area)
{
    // An earlier target is restored first, so each save() keeps its matching restore().
    stopDrawingOnto();
    setVisibleArea(area);
    target_ = &target;
    target.save();
    // No shift by the area here: the target already counts from the page's top left.
    target.scale(1.0 / twipsPerPixel_, 1.0 / twipsPerPixel_);
    target.setRenderHint(QPainter::TextAntialiasing);
    painterRestarted();
}

void QtImageSurface::stopDrawingOnto()
{
    if (!target_)
        return;
    target_->restore();
    // The visible area stays as drawOnto() set it; a later image() shows that part until
    // setVisibleArea() changes it.
    target_ = nullptr;
    painterRestarted();
}

QPainter& QtImageSurface::painter()
{
    if (target_)
        return *target_;
    const QSize wanted = pixelSize();
    if (image_.size() != wanted || blank_) {
        endPainting();
        const QColor background = qtColour(backColor_);
        if (image_.size() != wanted) {
            QImage grown(wanted, QImage::Format_RGB32);
            // Fonts are resolved at 1440 DPI, so that a point is 20 units
            // and the painter's twips are the units QtFontState measures in.
            grown.setDotsPerMeterX(QtFontState::twipDotsPerMetre());
            grown.setDotsPerMeterY(QtFontState::twipDotsPerMetre());
            grown.setDevicePixelRatio(devicePixelRatio_);
            grown.fill(background);
            // After clear() the old picture is not carried over, even when the size changes too.
            if (!blank_ && !image_.isNull()) {
                QPainter copy(&grown);
                copy.drawImage(0, 0, image_);
            }
            image_ = std::move(grown);
        } else {
            image_.fill(background);
        }
        blank_ = false;
    }
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        // Shifted before scaling, so the offset is in screen pixels: with an area starting at 100,
        // x = 1500 twips at 15 per pixel lands on image position 0.
        if (!visibleArea_.isNull())
            painter_->translate(-visibleArea_.topLeft());
        painter_->scale(1.0 / twipsPerPixel_, 1.0 / twipsPerPixel_);
        painter_->setRenderHint(QPainter::TextAntialiasing);
        painterRestarted();
    }
    return *painter_;
}

bool QtImageSurface::outsideDrawnArea(const QRectF& twips) const
{
    if (visibleArea_.isNull())
        return false;
    // A cell height of room on every side: italic overhangs and the taller
    // lines of fallback fonts stay drawn.
    const qreal room = twips.height();
    // The area in twips: pixels 100 to 200 become 1500 to 3000. A cell 240 high that ends at 1300
    // reaches 1540 with its room and is still drawn if it also overlaps vertically.
    const QRectF drawn(QPointF(visibleArea_.topLeft()) * twipsPerPixel_, QSizeF(visibleArea_.size()) * twipsPerPixel_);
    return !twips.adjusted(-room, -room, room, room).intersects(drawn);
}

void QtImageSurface::setVisibleArea(const QRect& area)
{
    if (area == visibleArea_)
        return;
    endPainting();
    visibleArea_ = area;
    // What was drawn belongs to the old area: drop it rather than keep it.
    image_ = QImage();
    blank_ = true;
}

const QImage& QtImageSurface::image()
{
    // Called for its effect: a page with nothing drawn still gets an image of the right size
    // filled with the background.
    painter();
    endPainting();
    return image_;
}

void QtImageSurface::newLine()
{
    x_ = 0;
    y_ += font_.lineSpacing();
}

void QtImageSurface::clear()
{
    endPainting();
    // The fill waits for painter(), so it uses the background colour in force at that time.
    blank_ = true;
    x_ = 0;
    y_ = 0;
}

float QtImageSurface::penWidthTwips() const
{
    // A draw width of 2 at 15 twips per pixel is 30 twips, which the painter's scale turns back
    // into 2 screen pixels.
    return static_cast<float>(drawWidth_) * twipsPerPixel_;
}

QPainter& QtImageSurface::drawingPainter()
{
    return painter();
}

QPainter::CompositionMode QtImageSurface::drawModeComposition() const
{
    return rasterOperation();
}

QColor QtImageSurface::drawModeColour(const QColor& colour) const
{
    // Unchanged, because the draw mode acts through the composition mode alone.
    return colour;
}

} // namespace Pavo::Internal
