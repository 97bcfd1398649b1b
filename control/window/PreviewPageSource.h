#pragma once

#include "PageSource.h"

#include "../viewer/PreviewPage.h"
#include "../viewer/RecordReplay.h"

#include "../../platform/qt/QtImageSurface.h"

#include <functional>
#include <memory>
#include <optional>

namespace Pavo::Internal {

class JobFiles;
class PictureLoader;
class Surface;
struct JobState;
struct PageGeometry;
struct ViewState;

namespace window {

// The page canvas's source on the viewer: the layout is the preview page's
// render (page size, scroll maxima, extents, and what a render changes for
// the host), drawn onto a one-pixel area; a paint is a bare record replay
// of the laid-out range, with the layout's settings, onto the exposed area
// only, so that painting changes nothing the host reads and the page is
// never held as a whole image.
class PreviewPageSource final : public PageSource {
public:
    // Everything is borrowed. `pageCanvas` (may be null) is kept as large as
    // the page and `lineEnd` runs after each text that ends its line, both
    // at layout only.
    PreviewPageSource(JobFiles& files, JobState& job, PageGeometry& geometry, ViewState& view,
                      const PictureLoader& pictures, float twipsPerPixel, Surface* pageCanvas,
                      std::function<void()> lineEnd);

    void layOut() override;
    QSizeF pageSize() const override { return {layoutSurface_.width(), layoutSurface_.height()}; }
    void setBackground(int32_t colour) override;
    void paint(QPainter& painter, const QRect& area, double devicePixelRatio) override;
    PageMeasure measure(RecordRange range) override;
    void setHighlight(std::optional<PageHighlight> highlight) override { highlight_ = std::move(highlight); }
    void readAhead() override;
    // What the layouts, the paints and the reading ahead have shaped.
    const QtShapedTexts& shapedTexts() const { return *shapedTexts_; }

private:
    void makePaintSurface(double devicePixelRatio);

    JobFiles& files_;
    const JobState& job_;
    PageGeometry& geometry_;
    ViewState& view_;
    const PictureLoader& pictures_;
    float twipsPerPixel_;
    int32_t background_ = 0xFFFFFF;

    // What the layout, the paints and the reading ahead shaped, shared so
    // that each text of a page is shaped once.
    std::shared_ptr<QtShapedTexts> shapedTexts_;
    QtImageSurface layoutSurface_;
    PreviewPage previewPage_;

    // What the last layout replayed, and with what, for the paints after it.
    bool laidOut_ = false;
    ReplaySettings settings_;
    LastText textBefore_;
    RecordRange range_;

    std::optional<PageHighlight> highlight_;

    // The page read ahead, and the surface it is laid out on: like the
    // layout's, one pixel large, for it draws nothing that is kept.
    int readAheadPage_ = 0;
    QtImageSurface readAheadSurface_;

    std::optional<QtImageSurface> paintSurface_;
    std::optional<RecordReplay> paintReplay_;
};

} // namespace window
} // namespace Pavo::Internal
