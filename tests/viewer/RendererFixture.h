#pragma once

// A recorded job written straight into the job files of a temporary
// directory (PreviewJob), and its preview page on the deterministic surface.
//
// The page is the fallback page with margins of 850 left and right, 850 at
// the top and 1984.5 at the bottom, so that the page-number line is at
// 16848 - 1984.5 - 425 = 14438.5; the printer is 11200 twips wide.

#include "../support/PreviewJob.h"
#include "../support/TestSurface.h"

#include "../../control/recording/NumberField.h"
#include "../../control/recording/PackedParameters.h"
#include "../../control/recording/ShapeParameters.h"
#include "../../control/recording/PrintItemRecord.h"
#include "../../control/recording/Windows1252.h"
#include "../../control/viewer/PreviewPage.h"
#include "../../platform/PictureLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace Pavo::Internal::test {

// Pictures of fixed sizes by path; any other path is missing.
class FixedPictures final : public PictureLoader {
public:
    std::map<QString, std::pair<float, float>> sizes;
    std::unique_ptr<Picture> load(const QString& path) const override
    {
        const auto found = sizes.find(path);
        if (found == sizes.end())
            throw PictureError(PictureError::Reason::Missing, "no such file");
        return std::make_unique<FixedPicture>(found->second.first, found->second.second);
    }
};

inline constexpr float kLeft = 850;
inline constexpr float kRight = 850;
inline constexpr float kTop = 850;
inline constexpr float kBottom = 1984.5f;
inline constexpr float kNumberLineY = 16848 - kBottom - 425;   // 14438.5
inline constexpr float kLogicalWidth = 11150;
// One character of the deterministic surface, twips, at 12 points.
inline constexpr float kChar12 = 12 * TestSurface::kCharWidthPerPoint;

// A text record at (x, y) twips, 12 points, on page 1.
inline PrintItemRecord textRecord(const QString& text, float x, float y, int16_t kind = 1, int16_t alignH = 0)
{
    PrintItemRecord r;
    r.setFontName("Arial");
    r.fontSize = 12;
    r.curX = x;
    r.curY = y;
    r.kind = kind;
    r.alignH = alignH;
    r.pageNo = 1;
    r.setItemText(toWindows1252(text));
    return r;
}

// A text of the page-number line or the footers, `distance` twips above the
// page-number line (negative: below it).
inline PrintItemRecord numberLineRecord(const QString& text, float distance, int16_t alignH)
{
    PrintItemRecord r = textRecord(text, 0, distance, 1, alignH);
    r.zoomMark = 3;
    r.fromNumberLine = 1;
    return r;
}

// Shape parameters with the two corners (or the centre in x1, y1) set.
inline ShapeParameters corners(float x1, float y1, float x2, float y2)
{
    ShapeParameters s;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

inline PrintItemRecord shapeRecord(int16_t kind, const ShapeParameters& shape)
{
    PrintItemRecord r = textRecord(QString(), 0, 0, kind, shape.alignment);
    r.itemText = packed::writeShape(shape);
    return r;
}

// A character row record: character, direction, start, end, CharsKind, at
// (curX, 2000), recorded at 8 points.
inline PrintItemRecord rowRecord(char character, int16_t direction, float start, float end, int16_t charsKind,
                                 float curX = 0)
{
    PrintItemRecord r = textRecord(QString(), curX, 2000, 13);
    r.itemText = packed::writeCharRow(character, direction, start, end);
    r.charsKind = charsKind;
    r.fontSize = 8;
    return r;
}

inline PrintItemRecord pictureRecord(const QString& path, float w, float h, int16_t alignH, int16_t alignV,
                                     float x = 0, float y = 0)
{
    PrintItemRecord r = textRecord(QString(), x, y, 11, alignH);
    r.alignV = alignV;
    r.itemText = packed::writePicture(toWindows1252(path), w, h);
    return r;
}

class RendererFixture : public ::testing::Test, protected PreviewJob {
protected:
    RendererFixture() : PreviewJob(PageMargins{kLeft, kRight, kTop, kBottom}, 11200) {}

    // Ends the page being written and draws the current page at zoom z.
    void render(double z = 1.0)
    {
        endOpenPage();
        view.zoom = z;
        page.calls.clear();
        applyLayout(renderer.render(view), view, geometry, job);
    }

    std::vector<TestSurface::Call> prints() const { return page.callsOf("print"); }

    TestSurface page;
    FixedPictures pictures;
    PreviewPage renderer{page, files, job, geometry, pictures};
};

} // namespace Pavo::Internal::test
