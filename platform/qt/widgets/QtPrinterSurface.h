#pragma once

#include "../QtPaintingSurface.h"

#include <memory>

class QPagedPaintDevice;

namespace Pavo::Internal {

// A printer page: a surface that draws on a paged device (a PDF document,
// for a file or a queue) through one painter scaled so that its units are
// twips.
//
// The origin is the top left of the printable area. width() and height() are
// the sheet, scaleWidth() and scaleHeight() the printable area, twips.
// Text is drawn as QtPaintingSurface describes, so that a right-aligned text
// ends where the preview measured it, within one printer pixel.
//
// Lines and shapes: the draw width is printer pixels. A printer cannot
// combine a shape with what is already on the sheet, so a draw mode is drawn
// as the colour it produces on white paper: 13 copy pen as the colour,
// 4 not copy pen as its inverse, 1 black, 16 white, any other mode as copy
// pen. Fill patterns are drawn at the printer's resolution.
//
// A page break is kept until something is drawn (newPage() only counts it),
// so that breaks after the last item add no empty sheet; breaks between
// items are all made, empty sheets included. Failing to start a sheet throws
// PrintError from the drawing call.
class QtPrinterSurface final : public QtPaintingSurface {
public:
    // Begins painting on `device`, drawn at `dpi`, which must outlive the
    // surface; throws PrintError when it cannot be painted on.
    QtPrinterSurface(QPagedPaintDevice& device, int dpi);
    ~QtPrinterSurface() override;

    QtPrinterSurface(const QtPrinterSurface&) = delete;
    QtPrinterSurface& operator=(const QtPrinterSurface&) = delete;

    int resolutionDpi() const { return dpi_; }
    float twipsPerPixel() const;

    void newLine() override;
    // A printer page cannot be wiped: only current X and Y go to 0.
    void clear() override;

    void newPage();
    int pagesStarted() const { return pagesStarted_; }
    // Ends painting; false when the printer reports a failure. Breaks not
    // yet made are dropped.
    bool end();

private:
    QPainter& drawingPainter() override;
    float penWidthTwips() const override;
    QPainter::CompositionMode drawModeComposition() const override;
    QColor drawModeColour(const QColor& colour) const override;

    QPagedPaintDevice& device_;
    std::unique_ptr<QPainter> painter_;
    int dpi_ = 1200;
    int pendingBreaks_ = 0;
    int pagesStarted_ = 1;
};

} // namespace Pavo::Internal
