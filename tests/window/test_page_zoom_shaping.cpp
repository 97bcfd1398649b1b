// Zooming a page through sizes shows at each size exactly what a page source
// that never saw the page shows: widths kept from an earlier size or an
// earlier layout, and glyph runs shaped by the layout for the paint, give
// the glyphs the places fresh shaping gives them, also where the font
// changes within the page and where a text is placed by another's width.

#include "../../control/window/PreviewPageSource.h"
#include "../../platform/qt/QtPictureLoader.h"
#include "../support/PaintedPart.h"
#include "../support/PreviewJob.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace Pavo::Internal::test {
namespace {

struct Line {
    const char* font;
    float size;
    bool bold;
    bool underline;
    int16_t alignH;
    float curX;
    const char* text;
};

// A heading, body lines in two fonts, an underlined line (drawn from Qt's
// layout), right-aligned and centred texts, and a text continued after the
// one before it (its X is that text's end); the last lines lie below the
// part painted.
const Line kLines[] = {
    {"Times New Roman", 14, true, false, 2, 0, "Trial balance"},
    {"Arial", 10, false, false, 0, 1000, "AVATAR Ty.Wo account 4711"},
    {"Arial", 10, false, false, 1, 0, "1,234.56"},
    {"Courier New", 9, false, false, 0, 1000, "Invoice to customer"},
    {"Arial", 10, true, false, 0, -1, " continued in bold"},
    {"Courier New", 9, false, true, 0, 1500, "underlined total"},
    {"Times New Roman", 12, false, false, 1, 0, "Wa To LT P. V, Yo"},
    {"Arial", 8, false, false, 0, 1000, "a line far below"},
};

class PageZoomShaping : public ::testing::Test {
protected:
    void SetUp() override
    {
        float y = 1000;
        for (const Line& line : kLines) {
            PrintItemRecord r;
            r.setFontName(line.font);
            r.fontSize = line.size;
            r.fontBold = line.bold;
            r.fontUnderline = line.underline;
            r.alignH = line.alignH;
            r.curX = line.curX;
            r.curY = y;
            // The continued text stays on the line of the text before it.
            r.kind = line.curX < 0 ? 1 : 2;
            r.setItemText(line.text);
            job.add(r);
            y += line.curX < 0 ? 0 : 400;
        }
        // The last line well below what is painted.
        PrintItemRecord last = job.files.read(job.job.recordCount);
        last.curY = 15000;
        job.files.write(job.job.recordCount, last);
        job.endPage();
    }

    std::unique_ptr<window::PreviewPageSource> freshSource()
    {
        return std::make_unique<window::PreviewPageSource>(job.files, job.job, job.geometry, job.view, pictures, 15,
                                                           nullptr, std::function<void()>{});
    }

    PreviewJob job{PageMargins{850, 850, 850, 1984.5f}};
    QtPictureLoader pictures;
    window::PreviewPageSource source{job.files, job.job, job.geometry, job.view, pictures, 15, nullptr, {}};
};

TEST_F(PageZoomShaping, EverySizeShowsAsFreshShapingShowsIt)
{
    // The top of the page, where its texts are, and a part of it alone.
    const QRect areas[] = {QRect(0, 0, 900, 420), QRect(120, 40, 300, 120)};
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // Back and forth, and back to sizes shown before.
        for (const double zoom : {1.5, 1.1, 1.5, 1.0, 1.1, 2.0, 1.5}) {
            SCOPED_TRACE(zoom);
            job.view.zoom = zoom;
            const PageLayout layout = source.layOut();
            ASSERT_FALSE(layout.failure);
            const auto fresh = freshSource();
            const PageLayout freshLayout = fresh->layOut();
            EXPECT_EQ(layout.lastText, freshLayout.lastText);
            EXPECT_EQ(layout.canvasExtents, freshLayout.canvasExtents);
            EXPECT_EQ(layout.unscaledExtents, freshLayout.unscaledExtents);
            for (const QRect& area : areas)
                EXPECT_EQ(paintedPart(source, area, ratio), paintedPart(*fresh, area, ratio));
        }
    }
}

} // namespace
} // namespace Pavo::Internal::test
