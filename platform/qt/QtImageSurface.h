#pragma once

#include "QtSurfaceBase.h"

#include <QImage>

#include <array>
#include <memory>

class QPainter;
class QTextLayout;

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
// Text is measured and laid out with the unhinted metrics of QtFontState, so
// that a text drawn here ends where textWidth() says, at every zoom.
//
// Lines and shapes follow QtSurfaceBase, the draw width in screen pixels
// (so a line is as thick as it was on the screens the job was made for);
// fill patterns are 8 image pixels wide whatever the zoom, as on screen.
// Text and pictures are always copied, whatever the draw mode.
//
// Colours are 0x00BBGGRR or system colours, resolved through the
// application's palette; an illegal colour throws SurfaceError.
// Pictures must come from QtPictureLoader (QtPicture); others throw.
class QtImageSurface final : public QtSurfaceBase {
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
    float twipsPerPixel() const { return twipsPerPixel_; }
    double devicePixelRatio() const { return devicePixelRatio_; }

    void print(const QString& text) override;
    void newLine() override;
    float textWidth(const QString& text) const override;
    void clear() override;

    void paintPicture(const Picture& picture, float x, float y) override;
    void paintPicture(const Picture& picture, float x, float y, float width, float height) override;

    void line(float x1, float y1, float x2, float y2, int32_t colour) override;
    void box(float x1, float y1, float x2, float y2, int32_t colour) override;
    void circle(float x, float y, float radius, int32_t colour, float start, float end, float aspect) override;

private:
    QSize pixelSize() const;
    // The image at the current size with everything drawn so far, and a
    // painter on it in twips.
    QPainter& painter();
    void endPainting();
    // A one-line text shaped in the current font, measured and ready to
    // draw; the last few are kept, so that measuring a text and then
    // printing it shapes it once.
    struct ShapedText;
    const ShapedText& shaped(const QString& text) const;
    // Draw mode and outline pen of a shape in `colour`.
    void preparePen(QPainter& p, int32_t colour);
    float penWidthTwips() const;

    float twipsPerPixel_;
    double devicePixelRatio_;

    QImage image_;
    // Cleared since the last drawing: the image only needs the background.
    bool blank_ = true;
    std::unique_ptr<QPainter> painter_;
    // What the painter has been given, so that unchanged state is not set again.
    unsigned painterFontGeneration_ = 0;
    int32_t textPen_ = 0;
    bool textPenSet_ = false;

    mutable QFont deviceFont_;
    mutable unsigned deviceFontGeneration_ = 0;
    static constexpr std::size_t kShapedKept = 4;
    mutable std::array<std::unique_ptr<ShapedText>, kShapedKept> shaped_;
    mutable std::size_t nextShaped_ = 0;
};

} // namespace Pavo::Internal
