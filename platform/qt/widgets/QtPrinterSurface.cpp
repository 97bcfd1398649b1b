/*
 * Draws printer pages in twips through one scaled painter that is open from construction until
 * end(). newPage() only counts a break, and drawingPainter() makes the counted breaks before it
 * hands out the painter, so drawing must go through it. Once end() has run, asking for the painter
 * throws.
 */
#include "QtPrinterSurface.h"

#include "../../PrintTarget.h"

#include <QPageLayout>
#include <QPainter>
#include <QPagedPaintDevice>

namespace Pavo::Internal {

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerInch = 1440.0;
// Draw modes that give a colour of their own on white paper.
constexpr int kBlackness = 1;
constexpr int kNotCopyPen = 4;
constexpr int kWhiteness = 16;

// Red (255, 0, 0) gives cyan (0, 255, 255). The alpha is not carried over, so the result is
// opaque.
QColor inverse(const QColor& colour)
{
    return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

} // namespace

QtPrinterSurface::QtPrinterSurface(QPagedPaintDevice& device, int dpi) : device_(device)
{
    dpi_ = dpi > 0 ? dpi : 1200;
    const QPageLayout layout = device.pageLayout();
    const QRectF sheet = layout.fullRectPoints();
    const QRectF printable = layout.paintRectPoints();
    setSize(static_cast<float>(sheet.width() * kTwipsPerPoint), static_cast<float>(sheet.height() * kTwipsPerPoint));
    setScaleSize(static_cast<float>(printable.width() * kTwipsPerPoint),
                 static_cast<float>(printable.height() * kTwipsPerPoint));

    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&device))
        throw PrintError("the printer cannot be started");
    // Maps twips to device pixels: at 600 dots per inch, 1440 twips cover 600 pixels.
    painter_->scale(dpi_ / kTwipsPerInch, dpi_ / kTwipsPerInch);
    painter_->setRenderHint(QPainter::TextAntialiasing);
    painter_->setRenderHint(QPainter::Antialiasing);
    painterRestarted();
}

QtPrinterSurface::~QtPrinterSurface()
{
    if (painter_ && painter_->isActive())
        painter_->end();
}

float QtPrinterSurface::twipsPerPixel() const
{
    return static_cast<float>(kTwipsPerInch / dpi_);
}

void QtPrinterSurface::newLine()
{
    x_ = 0;
    y_ += font_.lineSpacing();
}

void QtPrinterSurface::clear()
{
    x_ = 0;
    y_ = 0;
}

void QtPrinterSurface::newPage()
{
    ++pendingBreaks_;
    x_ = 0;
    y_ = 0;
}

bool QtPrinterSurface::end()
{
    // Breaks are dropped first, so they go even when the painter has already ended; a second call
    // then returns false.
    pendingBreaks_ = 0;
    if (!painter_ || !painter_->isActive())
        return false;
    return painter_->end();
}

QPainter& QtPrinterSurface::drawingPainter()
{
    if (!painter_->isActive())
        throw PrintError("the printer document has ended");
    // Three breaks after a drawn first page leave sheets 2 and 3 empty and put the next item on
    // sheet 4. A break is counted off only once the device has made it, so one that fails stays
    // pending.
    while (pendingBreaks_ > 0) {
        if (!device_.newPage())
            throw PrintError("the printer cannot start a new page");
        --pendingBreaks_;
        ++pagesStarted_;
    }
    return *painter_;
}

float QtPrinterSurface::penWidthTwips() const
{
    // A draw width of 3 at 600 dots per inch is 3 x 2.4 = 7.2 twips.
    return static_cast<float>(drawWidth()) * twipsPerPixel();
}

QPainter::CompositionMode QtPrinterSurface::drawModeComposition() const
{
    // Plain painting is enough here, as drawModeColour() has already turned the mode into a
    // colour.
    return QPainter::CompositionMode_SourceOver;
}

QColor QtPrinterSurface::drawModeColour(const QColor& colour) const
{
    switch (drawMode()) {
    case kNotCopyPen: return inverse(colour);
    case kBlackness: return Qt::black;
    case kWhiteness: return Qt::white;
    default: return colour;
    }
}

} // namespace Pavo::Internal
