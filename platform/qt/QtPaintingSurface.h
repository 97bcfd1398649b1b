#pragma once

#include "QtShapedTexts.h"
#include "QtSurfaceBase.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <array>
#include <memory>

namespace Pavo::Internal {

// What the Qt surfaces that paint (the preview page and the printer page)
// keep alike on top of QtSurfaceBase: the drawing of text, and the pen and
// fill of lines and shapes with the way they are drawn, all through one
// QPainter in twips that each surface provides. Colours are resolved through
// the application's palette.
//
// Text is shaped with the font at 1440 DPI, where a device unit is a twip,
// and drawn at that size under the painter's scale, so that it ends where
// textWidth() says on every device: a printer font of its own would get a
// whole number of device pixels and run wider or narrower than measured.
//
// Lines and shapes are drawn with the pen, brush and style mapping of
// QtSurfaceBase; each surface says how many twips its pixel is and how it
// draws the draw modes.
class QtPaintingSurface : public QtSurfaceBase {
public:
    QtPaintingSurface();
    ~QtPaintingSurface() override;

    void print(const QString& text) override;
    float textWidth(const QString& text) const override;

    // Pictures must come from QtPictureLoader (QtPicture); others throw
    // SurfaceError.
    void paintPicture(const Picture& picture, float x, float y) override;
    void paintPicture(const Picture& picture, float x, float y, float width, float height) override;

    // Texts are shaped once into a store of shaped texts shared with other
    // surfaces that draw the same pages. A surface that shares none keeps
    // only its last few layouts: what it measures it draws at once or not.
    void shareShapedTexts(std::shared_ptr<QtShapedTexts> texts);
    const std::shared_ptr<QtShapedTexts>& shapedTexts() const { return shapedTexts_; }
    // Texts measured here are kept ready to draw: for a surface that lays a
    // page out, or reads one ahead, for another surface to paint.
    void setKeepsGlyphRuns(bool keep) { keepsGlyphRuns_ = keep; }
    // Texts measured here while keeping glyph runs are kept with the page's
    // texts in the shared store (QtShapedTexts::keptForPage): for a surface
    // that lays a page out again at another size, so that a zoom back to a
    // size seen shapes nothing.
    void setKeepsPageTexts(bool keep) { keepsPageTexts_ = keep; }

    void line(float x1, float y1, float x2, float y2, int32_t colour) override;
    void box(float x1, float y1, float x2, float y2, int32_t colour) override;
    void circle(float x, float y, float radius, int32_t colour, float start, float end, float aspect) override;

protected:
    // The painter everything is drawn with, in twips.
    virtual QPainter& drawingPainter() = 0;
    // Tells that drawingPainter() is a new painter, so that the font and pen
    // are given to it again.
    void painterRestarted()
    {
        painterFontGeneration_ = 0;
        textPenSet_ = false;
    }
    // The draw width in twips of this surface.
    virtual float penWidthTwips() const = 0;
    // Whether nothing of a text cell (twips) can reach the pixels drawn: a
    // text there is measured and passed over, not drawn.
    virtual bool outsideDrawnArea(const QRectF&) const { return false; }
    // How the draw mode is drawn: the painter's composition mode, and the
    // colour an outline or fill of `colour` is drawn in.
    virtual QPainter::CompositionMode drawModeComposition() const = 0;
    virtual QColor drawModeColour(const QColor& colour) const = 0;

private:
    // A one-line text shaped in the current font, measured and ready to draw.
    const QtShapedTexts::Shaped& shaped(const QString& text) const;
    // The current font resolved for the twip device. The last few fonts are
    // kept by their attributes, so that a page switching between a body and
    // a heading font resolves each once and keeps its engine warm.
    struct DeviceFont;
    const DeviceFont& deviceFont() const;

    // The draw mode and outline pen of a shape in `colour` on the painter.
    void preparePen(QPainter& p, int32_t colour);
    QBrush modeFillBrush() const;

    // What the painter has been given, so that unchanged state is not set again.
    unsigned painterFontGeneration_ = 0;
    int32_t textPen_ = 0;
    bool textPenSet_ = false;

    static constexpr std::size_t kDeviceFontsKept = 8;
    mutable std::array<std::unique_ptr<DeviceFont>, kDeviceFontsKept> deviceFonts_;
    mutable std::size_t nextDeviceFont_ = 0;
    mutable const DeviceFont* currentDeviceFont_ = nullptr;
    mutable unsigned deviceFontGeneration_ = 0;
    std::shared_ptr<QtShapedTexts> shapedTexts_;
    bool keepsGlyphRuns_ = false;
    bool keepsPageTexts_ = false;
    bool sharesShapedTexts_ = false;
};

} // namespace Pavo::Internal
