// The page view has the next page read ahead once the page is painted, and
// its source reads it ahead while the window is idle: its texts are shaped
// then, so that paging on to it shapes nothing, and its visible part is
// drawn, so that paging on shows it at once, exactly as a paint draws it and
// never after the job changed; a page that cannot be read ahead is left to
// be read when shown. A page shown before the window is idle again is
// painted before anything is read ahead.

#include "../../control/window/PageView.h"
#include "../../control/window/PreviewPageSource.h"
#include "../../platform/ScreenService.h"
#include "../../platform/qt/QtPictureLoader.h"
#include "../support/PaintedPart.h"
#include "../support/PreviewJob.h"
#include "../support/ScriptedMessages.h"

#include <QApplication>
#include <QEvent>

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Pavo::Internal::test {
namespace {

constexpr int kPages = 3;
constexpr int kLinesPerPage = 20;

class PageReadAhead : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int p = 1; p <= kPages; ++p) {
            for (int i = 0; i < kLinesPerPage; ++i) {
                PrintItemRecord r;
                r.setFontName("Arial");
                r.fontSize = 10;
                r.curX = 1000;
                r.curY = 1000 + 250.0f * static_cast<float>(i);
                r.kind = 2;
                r.setItemText(QStringLiteral("Page %1 line %2").arg(p).arg(i).toLatin1().toStdString());
                job.add(r);
            }
            job.endPage();
        }
    }

    void show(int page)
    {
        job.view.currentPage = page;
        applyLayout(source.layOut(), job.view, job.geometry, job.job);
    }

    // The part `area` of the page laid out last, painted at `ratio`.
    QImage painted(const QRect& area, double ratio) { return paintedPart(source, area, ratio); }

    PreviewJob job{PageMargins{850, 850, 850, 1984.5f}};
    QtPictureLoader pictures;
    window::PreviewPageSource source{job.files, job.job, job.geometry, job.view, pictures, 15, nullptr, {}};
};

TEST_F(PageReadAhead, TheNextPageIsShapedAheadAndShowingItShapesNothing)
{
    show(1);
    const std::size_t firstPage = source.shapedTexts().size();
    EXPECT_EQ(firstPage, static_cast<std::size_t>(kLinesPerPage));
    source.readAhead(QRect(), 1.0);
    const std::size_t withNext = source.shapedTexts().size();
    EXPECT_EQ(withNext, 2u * kLinesPerPage);
    show(2);
    EXPECT_EQ(source.shapedTexts().size(), withNext);

    // The page paints from what was shaped: ink where its first line stands.
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        source.paint(painter, QRect(0, 0, 400, 200), 1.0);
    }
    EXPECT_EQ(source.shapedTexts().size(), withNext);
    int ink = 0;
    for (int x = 60; x < 200; ++x)
        ink += qGray(image.pixel(x, 72)) < 160 ? 1 : 0;
    EXPECT_GT(ink, 0);
}

TEST_F(PageReadAhead, ThePageDrawnAheadShowsAsAPaintDrawsIt)
{
    const QRect seen(0, 30, 300, 160);
    const QRect inside(40, 60, 120, 50);
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        show(2);
        const QImage drawnNow = painted(seen, ratio);
        const QImage partNow = painted(inside, ratio);
        show(1);
        source.readAhead(seen, ratio);
        // Paging on shows what was drawn ahead without reading the page's
        // records again: a record changed behind the source's back after
        // paging on is not seen where the page was drawn ahead.
        show(2);
        PrintItemRecord first = job.files.read(kLinesPerPage + 1);
        const PrintItemRecord kept = first;
        first.curY += 600;
        job.files.write(kLinesPerPage + 1, first);
        EXPECT_EQ(painted(seen, ratio), drawnNow);
        EXPECT_EQ(painted(inside, ratio), partNow);
        job.files.write(kLinesPerPage + 1, kept);
    }
}

TEST_F(PageReadAhead, AChangeBetweenDrawingAheadAndPagingOnIsShown)
{
    const QRect seen(0, 0, 300, 200);
    show(1);
    source.readAhead(seen, 1.0);
    // Centering measures the page and writes its records' shifts in place:
    // here the first line of page 2 moves right.
    applyLayout(source.measure(RecordRange{kLinesPerPage + 1, 2 * kLinesPerPage}), job.view, job.geometry, job.job);
    PrintItemRecord moved = job.files.read(kLinesPerPage + 1);
    moved.curX += 1500;
    job.files.write(kLinesPerPage + 1, moved);
    show(2);
    const QImage shown = painted(seen, 1.0);

    // A source that drew nothing ahead.
    window::PreviewPageSource fresh{job.files, job.job, job.geometry, job.view, pictures, 15, nullptr, {}};
    fresh.layOut();
    QImage expected(seen.size(), QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        fresh.paint(painter, seen, 1.0);
    }
    EXPECT_EQ(shown, expected);

    // Nor does a background or a highlight set since show the page as it
    // was drawn ahead.
    show(1);
    source.readAhead(seen, 1.0);
    show(2);
    source.setBackground(0x00C0FFFF);
    fresh.setBackground(0x00C0FFFF);
    QImage yellow(seen.size(), QImage::Format_RGB32);
    {
        QPainter painter(&yellow);
        fresh.paint(painter, seen, 1.0);
    }
    EXPECT_EQ(painted(seen, 1.0), yellow);
}

TEST_F(PageReadAhead, TheLastPageAndAFileCutShortReadNothingAheadAndThrowNothing)
{
    show(kPages);
    const std::size_t shown = source.shapedTexts().size();
    EXPECT_NO_THROW(source.readAhead(QRect(), 1.0));
    EXPECT_EQ(source.shapedTexts().size(), shown);

    show(1);
    // The item file ends within the first page's records.
    ASSERT_TRUE(QFile::resize(job.dir.filePath(QStringLiteral("pavo.rpt")), 263 * 5));
    EXPECT_NO_THROW(source.readAhead(QRect(), 1.0));
}

// A page view on `source` in a shown frame of 300 x 200 pixels, on a screen
// of 800 x 600.
struct FramedPageView {
    explicit FramedPageView(window::PageSource& source) : view(source, screen, messages, &frame)
    {
        frame.resize(300, 200);
        frame.show();
    }
    FixedScreen screen{800, 600};
    ScriptedMessages messages;
    QWidget frame;
    window::PageView view;
};

// Notes, at the start of each paint of a widget, how many texts the source
// has shaped by then.
class ShapedAtPaint final : public QObject {
public:
    ShapedAtPaint(QWidget& widget, const window::PreviewPageSource& source) : source_(source)
    {
        widget.installEventFilter(this);
    }
    std::vector<std::size_t> counts;

    // Runs the event loop until the widget has painted, as the window does
    // after a change; the round of the paint is the last run.
    bool waitForPaint()
    {
        counts.clear();
        for (int round = 0; round < 100 && counts.empty(); ++round)
            QApplication::processEvents();
        return !counts.empty();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            counts.push_back(source_.shapedTexts().size());
        return false;
    }

private:
    const window::PreviewPageSource& source_;
};

// A held key pages on right after each paint: the read-ahead that paint
// queued was for the page the change leaves. The page asked for is painted
// from its own records before anything is read ahead, and only then is the
// page after it read ahead.
TEST_F(PageReadAhead, AChangeRightAfterAPaintIsPaintedBeforeThePageAfterItIsDrawn)
{
    struct Change {
        const char* what;
        int fromPage;
        int toPage;
        double zoom;
    };
    FramedPageView framed(source);
    window::PageView& view = framed.view;
    ShapedAtPaint shaped(view, source);
    const auto showPage = [&](int page, double zoom) {
        job.view.currentPage = page;
        job.view.zoom = zoom;
        applyLayout(view.showPage(), job.view, job.geometry, job.job);
    };
    for (const Change& change : {Change{"Next", 1, 2, 1.0}, Change{"a zoom step", 2, 2, 1.5}}) {
        SCOPED_TRACE(change.what);
        showPage(change.fromPage, 1.0);
        ASSERT_TRUE(shaped.waitForPaint());
        // The change, before the window is idle again.
        showPage(change.toPage, change.zoom);
        const std::size_t laidOut = source.shapedTexts().size();
        ASSERT_TRUE(shaped.waitForPaint()) << "the page asked for was not painted";
        EXPECT_EQ(shaped.counts.front(), laidOut) << "the page after it was drawn first";
        // The read-ahead that paint queued, in a later round.
        for (int round = 0; round < 10 && source.shapedTexts().size() == laidOut; ++round)
            QApplication::processEvents();
        EXPECT_EQ(source.shapedTexts().size(), laidOut + kLinesPerPage) << "the page after it is read ahead after";

        // What shows is the page asked for, as a source that read nothing
        // ahead draws it.
        window::PreviewPageSource fresh{job.files, job.job, job.geometry, job.view, pictures, 15, nullptr, {}};
        fresh.layOut();
        QImage expected(QSize(300, 200), QImage::Format_RGB32);
        {
            QPainter painter(&expected);
            fresh.paint(painter, QRect(0, 0, 300, 200), 1.0);
        }
        EXPECT_EQ(view.grab(QRect(0, 0, 300, 200)).toImage().convertToFormat(QImage::Format_RGB32), expected);
    }
}

// A page source that notes what the view asks of it.
class NotingSource final : public window::PageSource {
public:
    std::vector<std::string> calls;
    QRect readAheadArea;

    PageLayout layOut() override
    {
        calls.emplace_back("layOut");
        return {};
    }
    QSizeF pageSize() const override { return {6000, 6000}; }
    void setBackground(int32_t) override {}
    void paint(QPainter&, const QRect&, double) override { calls.emplace_back("paint"); }
    PageLayout measure(RecordRange) override { return {}; }
    void readAhead(const QRect& visibleArea, double) override
    {
        calls.emplace_back("readAhead");
        readAheadArea = visibleArea;
    }
    void setHighlight(std::optional<window::PageHighlight>) override {}
    HighlightSpan highlightSpan(const SearchHighlight&) override { return {}; }
};

TEST(PageViewReadAhead, TheNextPageIsReadAheadOnceAfterThePageIsPaintedWithThePartSeen)
{
    NotingSource source;
    FramedPageView framed(source);
    window::PageView& view = framed.view;
    view.showPage();
    QApplication::processEvents();
    view.repaint();
    QApplication::processEvents();
    ASSERT_GE(source.calls.size(), 3u);
    EXPECT_EQ(source.calls[0], "layOut");
    EXPECT_EQ(source.calls[1], "paint");
    EXPECT_EQ(std::count(source.calls.begin(), source.calls.end(), "readAhead"), 1);
    // The page is 400 x 400 pixels; its frame shows 300 x 200 of it.
    EXPECT_EQ(source.readAheadArea, QRect(0, 0, 300, 200));
}

} // namespace
} // namespace Pavo::Internal::test
