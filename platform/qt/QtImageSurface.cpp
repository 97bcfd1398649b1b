#include "QtImageSurface.h"

#include "../Colour.h"
#include "../ScreenService.h"
#include "QtPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pavo::Internal {

namespace {

// Radians on the page, counter-clockwise from three o'clock, to the angle of
// the same point in the ellipse's own parameter, which is what Qt's arcs take.
double parameterAngleDegrees(double radians, double rx, double ry)
{
    return std::atan2(rx * std::sin(radians), ry * std::cos(radians)) * 180.0 / std::numbers::pi;
}

} // namespace

struct QtImageSurface::ShapedText {
    ShapedText(unsigned generation, const QString& s, const QFont& deviceFont)
        : fontGeneration(generation), text(s), layout(s, deviceFont)
    {
    }
    unsigned fontGeneration;
    QString text;
    QTextLayout layout;
    float width = 0;
};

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
    endPainting();
}

QSize QtImageSurface::pixelSize() const
{
    // A hair below a whole pixel is that pixel: 11910 twips at 15 are 794.
    const auto pixels = [this](float twips) {
        const double exact = static_cast<double>(twips) / twipsPerPixel_ * devicePixelRatio_;
        if (!(exact > 0))
            return 0;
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

QPainter& QtImageSurface::painter()
{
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
        painter_->scale(1.0 / twipsPerPixel_, 1.0 / twipsPerPixel_);
        painter_->setRenderHint(QPainter::TextAntialiasing);
        painterFontGeneration_ = 0;
        textPenSet_ = false;
    }
    return *painter_;
}

const QImage& QtImageSurface::image()
{
    painter();
    endPainting();
    return image_;
}

const QtImageSurface::ShapedText& QtImageSurface::shaped(const QString& text) const
{
    for (const auto& kept : shaped_) {
        if (kept && kept->fontGeneration == fontGeneration() && kept->text == text)
            return *kept;
    }
    auto& slot = shaped_[nextShaped_];
    nextShaped_ = (nextShaped_ + 1) % kShapedKept;
    // The font resolved for the twip device once per font, so that every
    // layout shares its font engine.
    if (deviceFontGeneration_ != fontGeneration()) {
        deviceFont_ = QFont(font_.font(), &QtFontState::twipDevice());
        deviceFontGeneration_ = fontGeneration();
    }
    // A slot's layout is used again for its next text, so that its engine
    // is not made anew for every item.
    if (!slot) {
        slot = std::make_unique<ShapedText>(fontGeneration(), text, deviceFont_);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        slot->layout.setTextOption(option);
        slot->layout.setCacheEnabled(true);
    } else {
        slot->fontGeneration = fontGeneration();
        slot->text = text;
        slot->layout.setFont(deviceFont_);
        slot->layout.setText(text);
    }
    QTextLayout& layout = slot->layout;
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The same advance QtFontState (and so the recording) measures.
    slot->width = line.isValid() ? static_cast<float>(line.horizontalAdvance()) : 0.0f;
    return *slot;
}

float QtImageSurface::textWidth(const QString& text) const
{
    // Several lines: the widest, as QtFontState measures it.
    if (text.contains(QLatin1Char('\n')))
        return font_.width(text);
    return shaped(text).width;
}

void QtImageSurface::print(const QString& text)
{
    if (text.isEmpty())
        return;
    const bool oneLine = !text.contains(QLatin1Char('\n'));
    const ShapedText* one = oneLine ? &shaped(text) : nullptr;
    const float width = one ? one->width : font_.width(text);

    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!font_.transparent())
        p.fillRect(QRectF(x_, y_, width, font_.height(text)), qtColour(backColor_));
    if (!textPenSet_ || textPen_ != foreColor_) {
        p.setPen(qtColour(foreColor_));
        textPen_ = foreColor_;
        textPenSet_ = true;
    }
    if (one) {
        // The baseline stands one ascent of the font below the top of the
        // cell, also where a fallback font makes the line taller.
        const QTextLine line = one->layout.lineAt(0);
        line.draw(&p, QPointF(x_, y_ + font_.ascent() - static_cast<float>(line.ascent())));
    } else {
        if (painterFontGeneration_ != fontGeneration()) {
            p.setFont(font_.font());
            painterFontGeneration_ = fontGeneration();
        }
        p.drawText(QPointF(x_, y_ + font_.ascent()), text);
    }
    x_ += width;
}

void QtImageSurface::newLine()
{
    x_ = 0;
    y_ += font_.lineSpacing();
}

void QtImageSurface::clear()
{
    endPainting();
    blank_ = true;
    x_ = 0;
    y_ = 0;
}

void QtImageSurface::paintPicture(const Picture& picture, float x, float y)
{
    paintPicture(picture, x, y, picture.widthTwips(), picture.heightTwips());
}

void QtImageSurface::paintPicture(const Picture& picture, float x, float y, float width, float height)
{
    const auto* qtPicture = dynamic_cast<const QtPicture*>(&picture);
    if (!qtPicture)
        throw SurfaceError("the picture was not loaded by the Qt picture loader");
    QPainter& p = painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(x, y, width, height), qtPicture->image());
}

float QtImageSurface::penWidthTwips() const
{
    return static_cast<float>(drawWidth_) * twipsPerPixel_;
}

void QtImageSurface::preparePen(QPainter& p, int32_t colour)
{
    textPenSet_ = false;
    p.setCompositionMode(rasterOperation());
    p.setPen(outlinePen(colour, penWidthTwips()));
}

void QtImageSurface::line(float x1, float y1, float x2, float y2, int32_t colour)
{
    requireLegalColour(colour);
    if (drawsNothing() || outlineInvisible())
        return;
    QPainter& p = painter();
    preparePen(p, colour);
    QPen pen = p.pen();
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtImageSurface::box(float x1, float y1, float x2, float y2, int32_t colour)
{
    requireLegalColour(colour);
    if (drawsNothing())
        return;
    QRectF rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (outlineInside()) {
        const qreal half = penWidthTwips() / 2.0;
        rect.adjust(half, half, -half, -half);
    }
    QPainter& p = painter();
    preparePen(p, colour);
    p.setBrush(fillBrush());
    p.drawRect(rect);
    p.setBrush(Qt::NoBrush);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtImageSurface::circle(float x, float y, float radius, int32_t colour, float start, float end, float aspect)
{
    requireLegalColour(colour);
    if (drawsNothing())
        return;
    // Aspect is height / width: below 1 the radius is the horizontal one,
    // above 1 the vertical one.
    double rx = radius;
    double ry = radius;
    if (aspect > 0 && aspect < 1)
        ry = radius * static_cast<double>(aspect);
    else if (aspect > 1)
        rx = radius / static_cast<double>(aspect);
    if (outlineInside()) {
        const double half = penWidthTwips() / 2.0;
        rx = std::max(0.0, rx - half);
        ry = std::max(0.0, ry - half);
    }
    const QRectF rect(x - rx, y - ry, 2 * rx, 2 * ry);
    const QPointF centre(x, y);

    QPainter& p = painter();
    preparePen(p, colour);
    const QBrush fill = fillBrush();
    const double from = std::fabs(static_cast<double>(start));
    const double to = std::fabs(static_cast<double>(end));
    if (from == to) {
        p.setBrush(fill);
        p.drawEllipse(rect);
    } else {
        const double startDegrees = parameterAngleDegrees(from, rx, ry);
        double sweep = parameterAngleDegrees(to, rx, ry) - startDegrees;
        while (sweep <= 0)
            sweep += 360;
        const bool pie = start < 0 && end < 0;
        QPainterPath path;
        if (start < 0) {
            path.moveTo(centre);
            path.arcTo(rect, startDegrees, 0);
        } else {
            path.arcMoveTo(rect, startDegrees);
        }
        path.arcTo(rect, startDegrees, sweep);
        if (end < 0)
            path.lineTo(centre);
        if (pie)
            path.closeSubpath();
        p.setBrush(pie ? fill : QBrush());
        p.drawPath(path);
    }
    p.setBrush(Qt::NoBrush);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

} // namespace Pavo::Internal
