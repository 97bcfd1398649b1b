#include "PreviewPageSource.h"

#include "../recording/PageGeometry.h"
#include "../viewer/SearchHighlight.h"
#include "../viewer/ViewState.h"

#include "../../platform/Colour.h"

#include <QPainter>

namespace Pavo::Internal::window {

namespace {

// The layout draws nothing that is kept: one pixel is enough.
const QRect kLayoutArea(0, 0, 1, 1);

} // namespace

PreviewPageSource::PreviewPageSource(JobFiles& files, JobState& job, PageGeometry& geometry, ViewState& view,
                                     const PictureLoader& pictures, float twipsPerPixel, Surface* pageCanvas,
                                     std::function<void()> lineEnd)
    : files_(files), geometry_(geometry), view_(view), pictures_(pictures), twipsPerPixel_(twipsPerPixel),
      layoutSurface_(twipsPerPixel), previewPage_(layoutSurface_, files, job, geometry, view, pictures)
{
    layoutSurface_.setVisibleArea(kLayoutArea);
    previewPage_.setPageCanvas(pageCanvas);
    previewPage_.setLineEndAction(std::move(lineEnd));
    makePaintSurface(1.0);
}

void PreviewPageSource::makePaintSurface(double devicePixelRatio)
{
    paintReplay_.reset();
    paintSurface_.emplace(twipsPerPixel_, devicePixelRatio);
    paintSurface_->setBackColor(background_);
    paintReplay_.emplace(*paintSurface_, files_, geometry_, pictures_);
}

void PreviewPageSource::setBackground(int32_t colour)
{
    background_ = isLegalColour(colour) ? colour : kWhite;
    layoutSurface_.setBackColor(background_);
    paintSurface_->setBackColor(background_);
}

void PreviewPageSource::layOut()
{
    laidOut_ = false;
    highlight_.reset();
    textBefore_ = LastText{view_.lastTextStartX, view_.lastTextEndX};
    previewPage_.render(PreviewPage::Range::CurrentPage);
    settings_.zoom = view_.zoom;
    settings_.zoomOptions = view_.zoomOptions;
    settings_.rules = ReplayRules::Preview;
    settings_.shift = view_.measuring ? CentringShift::None : CentringShift::Preview;
    // The page-number line the render put in force.
    settings_.pageNumberLineY = geometry_.pageNumberLineY;
    range_ = view_.range;
    laidOut_ = true;
}

PageMeasure PreviewPageSource::measure(RecordRange range)
{
    // The shifts of an earlier centering are not measured.
    struct Measuring {
        explicit Measuring(ViewState& v) : view(v) { view.measuring = true; }
        ~Measuring() { view.measuring = false; }
        ViewState& view;
    } measuring(view_);
    laidOut_ = false;
    view_.range = range;
    previewPage_.render(PreviewPage::Range::Preset);
    return {view_.canvasExtents, view_.printerExtents, view_.unscaledExtents, layoutSurface_.scaleWidth(),
            view_.pageAt100.printerLogicalWidth};
}

void PreviewPageSource::paint(QPainter& painter, const QRect& area, double devicePixelRatio)
{
    if (!laidOut_ || area.isEmpty())
        return;
    if (devicePixelRatio != paintSurface_->devicePixelRatio())
        makePaintSurface(devicePixelRatio);
    QtImageSurface& surface = *paintSurface_;
    surface.setVisibleArea(area);
    surface.setSize(layoutSurface_.width(), layoutSurface_.height());
    surface.setScaleSize(layoutSurface_.scaleWidth(), layoutSurface_.scaleHeight());
    surface.clear();
    paintReplay_->setSettings(settings_);
    paintReplay_->setLastText(textBefore_);
    paintReplay_->replay(range_);
    if (highlight_)
        drawSearchHighlight(surface, SearchHighlight{highlight_->record, highlight_->prefix, highlight_->text},
                            static_cast<float>(settings_.zoom), geometry_, settings_.pageNumberLineY);
    painter.drawImage(area.topLeft(), surface.image());
    // The exposed part is on the screen now: its picture need not stay.
    surface.setVisibleArea(kLayoutArea);
}

} // namespace Pavo::Internal::window
