#include "PreviewPageSource.h"

#include "../recording/PageGeometry.h"
#include "../viewer/RecordRange.h"
#include "../viewer/SearchHighlight.h"
#include "../viewer/ViewState.h"

#include "../../platform/Colour.h"

#include <QPainter>

namespace Pavo::Internal::window {

namespace {

// The layout draws nothing that is kept: one pixel is enough.
const QRect kLayoutArea(0, 0, 1, 1);

} // namespace

PreviewPageSource::PreviewPageSource(JobFiles& files, const JobState& job, const PageGeometry& geometry,
                                     const ViewState& view,
                                     const PictureLoader& pictures, float twipsPerPixel, Surface* pageCanvas,
                                     std::function<void()> lineEnd)
    : files_(files), job_(job), geometry_(geometry), view_(view), pictures_(pictures), twipsPerPixel_(twipsPerPixel),
      shapedTexts_(std::make_shared<QtShapedTexts>()), layoutSurface_(twipsPerPixel),
      previewPage_(layoutSurface_, files, job, geometry, pictures)
{
    layoutSurface_.setVisibleArea(kLayoutArea);
    layoutSurface_.shareShapedTexts(shapedTexts_);
    layoutSurface_.setKeepsGlyphRuns(true);
    previewPage_.setPageCanvas(pageCanvas);
    previewPage_.setLineEndAction(std::move(lineEnd));
    makePaintSurface(1.0);
}

void PreviewPageSource::makePaintSurface(double devicePixelRatio)
{
    paintReplay_.reset();
    paintSurface_.emplace(twipsPerPixel_, devicePixelRatio);
    paintSurface_->setBackColor(background_);
    paintSurface_->shareShapedTexts(shapedTexts_);
    // A text the layout's store no longer holds is kept ready to draw once
    // painted, so that the next paint does not shape it again.
    paintSurface_->setKeepsGlyphRuns(true);
    paintReplay_.emplace(*paintSurface_, files_, geometry_, pictures_);
}

void PreviewPageSource::setBackground(int32_t colour)
{
    background_ = isLegalColour(colour) ? colour : kWhite;
    layoutSurface_.setBackColor(background_);
    paintSurface_->setBackColor(background_);
}

PageLayout PreviewPageSource::layOut()
{
    ++layouts_;
    laidOut_ = false;
    highlight_.reset();
    textBefore_ = LastText{view_.lastTextStartX, view_.lastTextEndX};
    // A page laid out again (a zoom) keeps its texts at every size it is
    // shown at; paging on lets them go and keeps none.
    const bool samePage = view_.currentPage == keptPage_;
    if (!samePage) {
        shapedTexts_->forgetPage();
        keptPage_ = view_.currentPage;
    }
    layoutSurface_.setKeepsPageTexts(samePage);
    PageLayout layout = previewPage_.render(view_);
    if (layout.failure)
        return layout;
    settings_.zoom = view_.zoom;
    settings_.zoomOptions = view_.zoomOptions;
    settings_.rules = ReplayRules::Preview;
    settings_.shift = CenteringShift::Preview;
    // The page-number line the render puts in force.
    settings_.pageNumberLineY = layout.pageNumberLineY;
    range_ = layout.range;
    laidOut_ = true;
    readAheadPage_ = 0;
    return layout;
}

void PreviewPageSource::readAhead(const QRect& visibleArea, double devicePixelRatio)
{
    const int next = view_.currentPage + 1;
    if (!laidOut_ || readAheadPage_ == next)
        return;
    readAheadPage_ = next;
    drawnAhead_.reset();
    try {
        const RecordRange range = pageRecordRange(job_, view_.lastPageIndex, next, range_);
        // Laid out as this page was: the same zoom, options and page size,
        // so that its texts are shaped in the fonts its own layout asks
        // for; after this page's last text, as its own layout will be.
        const LastText before{view_.lastTextStartX, view_.lastTextEndX};
        // Drawn as a paint draws it, which shapes every text of the page;
        // onto one pixel when none of it is seen.
        const auto imageOf = [](const QRect& area, double ratio) {
            QImage image((QSizeF(area.size()) * ratio).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            return image;
        };
        QImage image = visibleArea.isEmpty() ? QImage() : imageOf(visibleArea, devicePixelRatio);
        const bool drawsAhead = !image.isNull();
        // Unseen, at the ratio of the last paint, so that the paint surface stays.
        const QRect area = drawsAhead ? visibleArea : kLayoutArea;
        const double ratio = drawsAhead ? devicePixelRatio : paintSurface_->devicePixelRatio();
        if (!drawsAhead)
            image = imageOf(area, ratio);
        {
            QPainter painter(&image);
            painter.translate(-area.topLeft());
            paintRange(painter, area, ratio, range, settings_, before, nullptr);
        }
        if (!drawsAhead)
            return;
        PaintInputs inputs = paintInputs(devicePixelRatio);
        inputs.range = range;
        inputs.textBefore = before;
        drawnAhead_ = DrawnAhead{layouts_, inputs, visibleArea, std::move(image)};
    } catch (...) {
        // Nothing is lost: the page reads its records again when shown.
        drawnAhead_.reset();
    }
}

PreviewPageSource::Margins PreviewPageSource::margins() const
{
    return {geometry_.leftMargin, geometry_.rightMargin, geometry_.pageTopY, geometry_.bottomMargin};
}

PreviewPageSource::PaintInputs PreviewPageSource::paintInputs(double devicePixelRatio) const
{
    return {margins(),
            range_,
            settings_,
            textBefore_,
            pageSize(),
            QSizeF(layoutSurface_.scaleWidth(), layoutSurface_.scaleHeight()),
            background_,
            devicePixelRatio};
}

bool PreviewPageSource::drawnAheadShows(const QRect& area, double devicePixelRatio) const
{
    if (!drawnAhead_ || highlight_)
        return false;
    const DrawnAhead& ahead = *drawnAhead_;
    return ahead.afterLayout + 1 == layouts_ && ahead.inputs == paintInputs(devicePixelRatio) &&
           ahead.area.contains(area);
}

PageLayout PreviewPageSource::measure(RecordRange range)
{
    // Nothing measured is drawn: its texts need not be kept ready to draw.
    struct Measuring {
        explicit Measuring(QtImageSurface& s) : surface(s) { surface.setKeepsGlyphRuns(false); }
        ~Measuring() { surface.setKeepsGlyphRuns(true); }
        QtImageSurface& surface;
    } measuring(layoutSurface_);
    ++layouts_;
    laidOut_ = false;
    return previewPage_.measure(view_, range);
}

void PreviewPageSource::paint(QPainter& painter, const QRect& area, double devicePixelRatio)
{
    if (!laidOut_ || area.isEmpty())
        return;
    if (drawnAheadShows(area, devicePixelRatio)) {
        const QPointF from = QPointF(area.topLeft() - drawnAhead_->area.topLeft()) * devicePixelRatio;
        painter.drawImage(QRectF(area), drawnAhead_->image, QRectF(from, QSizeF(area.size()) * devicePixelRatio));
        return;
    }
    paintRange(painter, area, devicePixelRatio, range_, settings_, textBefore_, highlight_ ? &*highlight_ : nullptr);
}

void PreviewPageSource::paintRange(QPainter& painter, const QRect& area, double devicePixelRatio, RecordRange range,
                                   const ReplaySettings& settings, LastText textBefore, const PageHighlight* highlight)
{
    if (devicePixelRatio != paintSurface_->devicePixelRatio())
        makePaintSurface(devicePixelRatio);
    QtImageSurface& surface = *paintSurface_;
    // Straight onto the view: no picture of the exposed part is made and
    // copied.
    painter.fillRect(area, QtSurfaceBase::qtColour(background_));
    surface.setSize(layoutSurface_.width(), layoutSurface_.height());
    surface.setScaleSize(layoutSurface_.scaleWidth(), layoutSurface_.scaleHeight());
    surface.clear();
    surface.drawOnto(painter, area);
    struct Stop {
        ~Stop() { surface.stopDrawingOnto(); }
        QtImageSurface& surface;
    } stop{surface};
    paintReplay_->setSettings(settings);
    paintReplay_->setLastText(textBefore);
    paintReplay_->replay(range);
    if (highlight)
        drawSearchHighlight(surface, SearchHighlight{highlight->record, highlight->prefix, highlight->text}, settings,
                            geometry_);
}

HighlightSpan PreviewPageSource::highlightSpan(const SearchHighlight& highlight)
{
    // Measured in the page's own fonts; the next layout sets every font again.
    return placeSearchHighlight(layoutSurface_, highlight, settings_, geometry_);
}

} // namespace Pavo::Internal::window
