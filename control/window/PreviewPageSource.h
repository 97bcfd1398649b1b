#pragma once

#include "PageSource.h"

#include "../viewer/PreviewPage.h"
#include "../viewer/RecordReplay.h"

#include "../../platform/qt/QtImageSurface.h"

#include <QImage>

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
// render (page size, scroll maxima, extents, and what a render puts in force
// for the host, returned for the view's owner to apply), drawn onto a
// one-pixel area; a paint is a bare record replay
// of the laid-out range, with the layout's settings, onto the exposed area
// only, so that painting changes nothing the host reads and the page is
// never held as a whole image.
class PreviewPageSource final : public PageSource {
public:
    // Everything is borrowed. `pageCanvas` (may be null) is kept as large as
    // the page and `lineEnd` runs after each text that ends its line, both
    // at layout only.
    PreviewPageSource(JobFiles& files, const JobState& job, const PageGeometry& geometry, const ViewState& view,
                      const PictureLoader& pictures, float twipsPerPixel, Surface* pageCanvas,
                      std::function<void()> lineEnd);

    PageLayout layOut() override;
    QSizeF pageSize() const override { return {layoutSurface_.width(), layoutSurface_.height()}; }
    void setBackground(int32_t colour) override;
    void paint(QPainter& painter, const QRect& area, double devicePixelRatio) override;
    PageLayout measure(RecordRange range) override;
    void setHighlight(std::optional<PageHighlight> highlight) override { highlight_ = std::move(highlight); }
    HighlightSpan highlightSpan(const SearchHighlight& highlight) override;
    void readAhead(const QRect& visibleArea, double devicePixelRatio) override;
    // What the layouts, the paints and the reading ahead have shaped.
    const QtShapedTexts& shapedTexts() const { return *shapedTexts_; }

private:
    // What a paint reads of the page geometry.
    struct Margins {
        float left = 0;
        float right = 0;
        float pageTop = 0;
        float bottom = 0;
        bool operator==(const Margins&) const = default;
    };
    // Everything a paint of a laid-out page is drawn from: a page drawn
    // ahead shows only where the layout that follows gives the same.
    struct PaintInputs {
        Margins margins;
        RecordRange range;
        ReplaySettings settings;
        LastText textBefore;
        QSizeF size;
        QSizeF scaleSize;
        int32_t background = 0;
        double devicePixelRatio = 1;
        bool operator==(const PaintInputs&) const = default;
    };
    // The part of the next page drawn ahead, and what it was drawn from.
    struct DrawnAhead {
        unsigned afterLayout = 0;
        PaintInputs inputs;
        QRect area;
        QImage image;
    };

    void makePaintSurface(double devicePixelRatio);
    Margins margins() const;
    // What a paint at `devicePixelRatio` of the page laid out last is drawn from.
    PaintInputs paintInputs(double devicePixelRatio) const;
    // Replays `range` with `settings` onto `painter`'s part `area`, at the
    // layout's page size, with `highlight` (may be null) over it.
    void paintRange(QPainter& painter, const QRect& area, double devicePixelRatio, RecordRange range,
                    const ReplaySettings& settings, LastText textBefore, const PageHighlight* highlight);
    // Whether the page laid out last shows in `area` as it was drawn ahead.
    bool drawnAheadShows(const QRect& area, double devicePixelRatio) const;

    JobFiles& files_;
    const JobState& job_;
    const PageGeometry& geometry_;
    const ViewState& view_;
    const PictureLoader& pictures_;
    float twipsPerPixel_;
    int32_t background_ = 0xFFFFFF;

    // What the layout, the paints and the reading ahead shaped, shared so
    // that each text of a page is shaped once.
    std::shared_ptr<QtShapedTexts> shapedTexts_;
    // The page whose texts the shaped texts keep.
    int keptPage_ = 0;
    QtImageSurface layoutSurface_;
    PreviewPage previewPage_;

    // What the last layout replayed, and with what, for the paints after it.
    bool laidOut_ = false;
    ReplaySettings settings_;
    LastText textBefore_;
    RecordRange range_;

    std::optional<PageHighlight> highlight_;

    // The page read ahead.
    int readAheadPage_ = 0;
    // Layouts and measurings so far: a page drawn ahead is shown only by
    // the layout right after the one it was drawn ahead of, so that nothing
    // written to the job in between (centering's shifts) is missed.
    unsigned layouts_ = 0;
    std::optional<DrawnAhead> drawnAhead_;

    std::optional<QtImageSurface> paintSurface_;
    std::optional<RecordReplay> paintReplay_;
};

} // namespace window
} // namespace Pavo::Internal
