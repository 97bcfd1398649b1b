/*
 * Draws text, pictures, lines, boxes and ellipses through the QPainter that drawingPainter() hands
 * out, in twip coordinates. Single-line text is resolved to a device font, shaped by a text store,
 * then drawn as glyph runs or as a layout, so that measuring and printing share one result. Text
 * containing a line break goes through font_ and the painter's own font instead. The painter keeps
 * its pen, brush and composition mode between calls, so shapes put the last two back and mark the
 * text pen as lost.
 */
#include "QtPaintingSurface.h"

#include "QtPicture.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pavo::Internal {

namespace {

// Radians on the page, counter-clockwise from three o'clock, to the angle of
// the same point in the ellipse's own parameter, which is what Qt's arcs take.
double parameterAngleDegrees(double radians, double rx, double ry)
{
    // With rx 200 and ry 100, a point seen at 45 degrees gives atan2(200, 100), about 63.4
    // degrees. The result lies between -180 and 180, so a difference of two such angles can be
    // negative.
    return std::atan2(rx * std::sin(radians), ry * std::cos(radians)) * 180.0 / std::numbers::pi;
}

// A painter resolves its font for its own device: the size that gives the
// twip device's pixel size there, so that the text is drawn in twips at the
// size it was measured at on any device, a screen or a printer as well.
QFont forPaintDevice(const QFont& font, const QPaintDevice& device)
{
    const int dpi = device.logicalDpiY();
    const int twipDpi = QtFontState::twipDevice().logicalDpiY();
    if (dpi <= 0 || dpi == twipDpi)
        return font;
    // If the twip device has 1440 dots per inch and this one 96, 10 points become 150: 200 pixels
    // on either.
    QFont resolved(font);
    resolved.setPointSizeF(font.pointSizeF() * twipDpi / dpi);
    return resolved;
}

} // namespace

// A font resolved once for the twip device, together with the attributes that tell whether it
// still fits the current font state.
struct QtPaintingSurface::DeviceFont {
    // The attributes it was resolved from, which key its shaped texts.
    ShapingFont key;
    QFont font;

    explicit DeviceFont(const QtFontState& state)
        : key{state.name(), state.size(), state.bold(), state.italic(), state.underline(), state.strikethru()},
          font(state.font(), &QtFontState::twipDevice())
    {
    }
    bool serves(const QtFontState& state) const
    {
        // Transparency is not compared, because it changes neither glyphs nor widths; print()
        // reads it from font_ itself.
        return key.size == state.size() && key.bold == state.bold() && key.italic == state.italic() &&
               key.underline == state.underline() && key.strikethru == state.strikethru() && key.name == state.name();
    }
};

QtPaintingSurface::QtPaintingSurface() : shapedTexts_(std::make_shared<QtShapedTexts>()) {}
// Defaulted here, where DeviceFont is complete, as the unique pointers to it need for deletion.
QtPaintingSurface::~QtPaintingSurface() = default;

void QtPaintingSurface::shareShapedTexts(std::shared_ptr<QtShapedTexts> texts)
{
    // Null leaves the present store in place, so shapedTexts_ can be used without a check.
    if (texts) {
        shapedTexts_ = std::move(texts);
        sharesShapedTexts_ = true;
    }
}

const QtShapedTexts::Shaped& QtPaintingSurface::shaped(const QString& text) const
{
    const DeviceFont& font = deviceFont();
    // A surface that neither shares its store nor keeps glyph runs asks only for recent texts.
    if (!sharesShapedTexts_ && !keepsGlyphRuns_)
        return shapedTexts_->shapedRecently(font.key, font.font, text);
    if (keepsPageTexts_ && keepsGlyphRuns_)
        return shapedTexts_->keptForPage(font.key, font.font, text);
    return shapedTexts_->shaped(font.key, font.font, text, keepsGlyphRuns_);
}

const QtPaintingSurface::DeviceFont& QtPaintingSurface::deviceFont() const
{
    // While the generation is unchanged, no attribute needs comparing.
    if (currentDeviceFont_ && deviceFontGeneration_ == fontGeneration())
        return *currentDeviceFont_;
    deviceFontGeneration_ = fontGeneration();
    for (const auto& kept : deviceFonts_) {
        if (kept && kept->serves(font_)) {
            currentDeviceFont_ = kept.get();
            return *kept;
        }
    }
    // The font resolved for the twip device once per font, so that every
    // layout in it shares its font engine.
    auto& slot = deviceFonts_[nextDeviceFont_];
    // Slots are replaced in turn, not by last use. The current pointer is moved to the new entry
    // at once, since the old one dies with the assignment and references to it end there.
    nextDeviceFont_ = (nextDeviceFont_ + 1) % kDeviceFontsKept;
    slot = std::make_unique<DeviceFont>(font_);
    currentDeviceFont_ = slot.get();
    return *slot;
}

float QtPaintingSurface::textWidth(const QString& text) const
{
    // Several lines: the widest, as QtFontState measures it.
    if (text.contains(QLatin1Char('\n')))
        return font_.width(text);
    return shaped(text).width;
}

void QtPaintingSurface::print(const QString& text)
{
    if (text.isEmpty())
        return;
    const bool oneLine = !text.contains(QLatin1Char('\n'));
    const QtShapedTexts::Shaped* one = oneLine ? &shaped(text) : nullptr;
    const float width = one ? one->width : font_.width(text);
    // Text outside the drawn area still moves the position by its width, so what follows lands in
    // the same place as if it had been painted.
    if (outsideDrawnArea(QRectF(x_, y_, width, font_.height(text)))) {
        x_ += width;
        return;
    }

    QPainter& p = drawingPainter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!font_.transparent())
        p.fillRect(QRectF(x_, y_, width, font_.height(text)), qtColour(backColor_));
    // The pen is set only when the colour changes or a shape has replaced it.
    if (!textPenSet_ || textPen_ != foreColor_) {
        p.setPen(qtColour(foreColor_));
        textPen_ = foreColor_;
        textPenSet_ = true;
    }
    if (one) {
        // The baseline stands one ascent of the font below the top of the
        // cell, also where a fallback font makes the line taller.
        const QPointF origin(x_, y_ + font_.ascent() - one->lineAscent);
        if (one->hasRuns) {
            for (const QGlyphRun& run : one->runs)
                p.drawGlyphRun(origin, run);
        } else {
            const DeviceFont& font = deviceFont();
            shapedTexts_->layout(font.key, font.font, text).lineAt(0).draw(&p, origin);
        }
    } else {
        // Only this branch uses the painter's font, so a font change costs nothing until such a
        // text is drawn.
        if (painterFontGeneration_ != fontGeneration()) {
            p.setFont(forPaintDevice(font_.font(), *p.device()));
            painterFontGeneration_ = fontGeneration();
        }
        p.drawText(QPointF(x_, y_ + font_.ascent()), text);
    }
    x_ += width;
}

void QtPaintingSurface::paintPicture(const Picture& picture, float x, float y)
{
    paintPicture(picture, x, y, picture.widthTwips(), picture.heightTwips());
}

void QtPaintingSurface::paintPicture(const Picture& picture, float x, float y, float width, float height)
{
    const auto* qtPicture = dynamic_cast<const QtPicture*>(&picture);
    // Checked before the painter is requested, so a foreign picture throws with nothing drawn.
    if (!qtPicture)
        throw SurfaceError("the picture was not loaded by the Qt picture loader");
    QPainter& p = drawingPainter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(x, y, width, height), qtPicture->image());
}

// Leaves the painter in the draw mode's composition; the caller must return it to SourceOver after
// drawing.
void QtPaintingSurface::preparePen(QPainter& p, int32_t colour)
{
    // The next text gives the painter its pen again.
    textPenSet_ = false;
    p.setCompositionMode(drawModeComposition());
    QPen pen = outlinePen(colour, penWidthTwips());
    if (pen.style() != Qt::NoPen)
        pen.setColor(drawModeColour(pen.color()));
    p.setPen(pen);
}

QBrush QtPaintingSurface::modeFillBrush() const
{
    QBrush brush = fillBrush();
    brush.setColor(drawModeColour(brush.color()));
    return brush;
}

void QtPaintingSurface::line(float x1, float y1, float x2, float y2, int32_t colour)
{
    // The colour is checked even when nothing will be drawn.
    requireLegalColour(colour);
    if (drawsNothing() || outlineInvisible())
        return;
    QPainter& p = drawingPainter();
    preparePen(p, colour);
    QPen pen = p.pen();
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtPaintingSurface::box(float x1, float y1, float x2, float y2, int32_t colour)
{
    requireLegalColour(colour);
    if (drawsNothing())
        return;
    // The corners may come in any order.
    QRectF rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (outlineInside()) {
        // The pen is centred on the rectangle's edge. For a box from 0 to 100 and a pen of 20, the
        // edge moves to 10 and 90, and the stroke's outer side stays at 0 and 100.
        const qreal half = penWidthTwips() / 2.0;
        rect.adjust(half, half, -half, -half);
    }
    QPainter& p = drawingPainter();
    preparePen(p, colour);
    p.setBrush(modeFillBrush());
    p.drawRect(rect);
    p.setBrush(Qt::NoBrush);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtPaintingSurface::circle(float x, float y, float radius, int32_t colour, float start, float end, float aspect)
{
    requireLegalColour(colour);
    if (drawsNothing())
        return;
    // Aspect is height / width: below 1 the radius is the horizontal one,
    // above 1 the vertical one.
    double rx = radius;
    double ry = radius;
    // Radius 100 with aspect 0.5 gives 100 by 50, with aspect 2 it gives 50 by 100. An aspect of
    // 1, zero or less leaves a circle.
    if (aspect > 0 && aspect < 1)
        ry = radius * static_cast<double>(aspect);
    else if (aspect > 1)
        rx = radius / static_cast<double>(aspect);
    if (outlineInside()) {
        const double half = penWidthTwips() / 2.0;
        // A pen wider than the ellipse shrinks the radius to zero, not below.
        rx = std::max(0.0, rx - half);
        ry = std::max(0.0, ry - half);
    }
    const QRectF rect(x - rx, y - ry, 2 * rx, 2 * ry);
    const QPointF centre(x, y);

    QPainter& p = drawingPainter();
    preparePen(p, colour);
    const QBrush fill = modeFillBrush();
    // The size of each angle gives the direction; its sign only asks for a line to the centre.
    // Equal sizes draw the whole ellipse, without such lines.
    const double from = std::fabs(static_cast<double>(start));
    const double to = std::fabs(static_cast<double>(end));
    if (from == to) {
        p.setBrush(fill);
        p.drawEllipse(rect);
    } else {
        const double startDegrees = parameterAngleDegrees(from, rx, ry);
        double sweep = parameterAngleDegrees(to, rx, ry) - startDegrees;
        // The arc runs counter-clockwise from start to end: from 90 degrees to 0 the difference is
        // -90, which becomes a sweep of 270.
        while (sweep <= 0)
            sweep += 360;
        const bool pie = start < 0 && end < 0;
        QPainterPath path;
        if (start < 0) {
            path.moveTo(centre);
            // An arc of no length adds just the line from the centre to the arc's start.
            path.arcTo(rect, startDegrees, 0);
        } else {
            path.arcMoveTo(rect, startDegrees);
        }
        path.arcTo(rect, startDegrees, sweep);
        if (end < 0)
            path.lineTo(centre);
        if (pie)
            path.closeSubpath();
        // Qt would fill an open path as if it were closed, so only a pie gets the fill brush.
        p.setBrush(pie ? fill : QBrush());
        p.drawPath(path);
    }
    p.setBrush(Qt::NoBrush);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace Pavo::Internal
