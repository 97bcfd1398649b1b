#pragma once

#include "QtPaintingSurface.h"

#include <QImage>

#include <memory>

class QPainter;

namespace Pavo::Internal {

class ScreenService;

// A preview page: a surface that draws into an image at the screen's twips
// per pixel and device pixel ratio, so that the page is as large on screen
// as the twips say and text stays sharp on HiDPI screens.
//
// Coordinates are twips from the top left of the image; one screen pixel is
// `twipsPerPixel` twips (15 at 96 DPI) and holds devicePixelRatio x
// devicePixelRatio image pixels. The scale size is the page's usable size
// as the renderer sets it; drawing is not stretched to it.
//
// Drawing is persistent: the image keeps everything drawn until clear(). A
// change of size keeps what was drawn at the top left and fills the new
// parts with the background colour. image() gives the finished picture. An
// image side is at most kMaxPixels; what lies beyond is clipped.
//
// Text is drawn as QtPaintingSurface draws it, so that it ends where
// textWidth() says, at every zoom.
//
// Lines and shapes follow QtSurfaceBase, the draw width in screen pixels
// (so a line is as thick as it was on the screens the job was made for);
// fill patterns are 8 image pixels wide whatever the zoom, as on screen.
// Text and pictures are always copied, whatever the draw mode.
//
// Colours are 0x00BBGGRR or system colours, resolved through the
// application's palette; an illegal colour throws SurfaceError.
// Pictures must come from QtPictureLoader (QtPicture); others throw.
class QtImageSurface final : public QtPaintingSurface {
public:
    static constexpr int kMaxPixels = 32767;

    explicit QtImageSurface(float twipsPerPixel = 15.0f, double devicePixelRatio = 1.0);
    // At the twips per pixel and device pixel ratio of the screen.
    explicit QtImageSurface(const ScreenService& screen);
    ~QtImageSurface() override;

    QtImageSurface(const QtImageSurface&) = delete;
    QtImageSurface& operator=(const QtImageSurface&) = delete;

    // The page as drawn so far: ceil(width / twipsPerPixel x ratio) by
    // ceil(height / twipsPerPixel x ratio) pixels, with the device pixel
    // ratio set. The reference stays valid until the next drawing call.
    const QImage& image();
    // Draws only the part of the page inside `area` (screen pixels from the
    // page's top left): the image is then that part alone, so that a view
    // can paint what it exposes without holding the whole page. A null area
    // (the default) draws the whole page.
    void setVisibleArea(const QRect& area);
    // Draws onto `target` instead of the surface's own image, until
    // stopDrawingOnto(): a painter in the page's screen pixels (a page view's
    // own), of which `area` is exposed. The area is not cleared: the caller
    // fills it with the background first.
    void drawOnto(QPainter& target, const QRect& area);
    void stopDrawingOnto();
    float twipsPerPixel() const { return twipsPerPixel_; }
    double devicePixelRatio() const { return devicePixelRatio_; }

    void newLine() override;
    void clear() override;

private:
    QSize pixelSize() const;
    // The image at the current size with everything drawn so far, and a
    // painter on it in twips.
    QPainter& painter();
    void endPainting();
    QPainter& drawingPainter() override;
    bool outsideDrawnArea(const QRectF& twips) const override;
    float penWidthTwips() const override;
    // Every draw mode through its raster operation.
    QPainter::CompositionMode drawModeComposition() const override;
    QColor drawModeColour(const QColor& colour) const override;

    float twipsPerPixel_;
    double devicePixelRatio_;

    QRect visibleArea_;
    QImage image_;
    // Cleared since the last drawing: the image only needs the background.
    bool blank_ = true;
    std::unique_ptr<QPainter> painter_;
    // While drawing onto another painter: that painter, in twips.
    QPainter* target_ = nullptr;
};

} // namespace Pavo::Internal
