// Page centering: the shifts written into the records, which records keep
// their place, the pages centred and the page shown afterwards, progress,
// re-centring on a zoom change, and a measuring error.

#include "NavigationFixture.h"

#include "../../control/recording/Dispatcher.h"
#include "../../control/recording/DrawingState.h"
#include "../../control/recording/PrintItem.h"

namespace Pavo::Internal::test {
namespace {

// 50 characters at 10 points: 5000 twips wide.
PrintItemRecord wideText(float x, float y)
{
    PrintItemRecord r = textRecord(QString(50, QLatin1Char('w')), x, y);
    r.fontSize = 10;
    return r;
}

class PageCentering : public NavigationFixture {
protected:
    PrintItemRecord record(RecordNumber n) { return files.read(n); }
};

TEST_F(PageCentering, ShiftsCenterThePageContentAndSpareItemsThatKeepTheirPlace)
{
    const RecordNumber text = add(wideText(1000, 1000));
    PrintItemRecord right = textRecord(QStringLiteral("right"), 0, 1500, 1, 1);
    right.noCenter = 1;
    const RecordNumber rightAligned = add(right);
    const RecordNumber centred = add(textRecord(QStringLiteral("title"), 0, 1800, 1, 2));
    // Recorded after DontConsiderForCenter: neither measured nor moved.
    PrintItemRecord excluded = textRecord(QStringLiteral("far left"), 200, 2100);
    excluded.noCenter = 1;
    const RecordNumber notConsidered = add(excluded);
    // Shapes are not measured, but move with the page.
    const RecordNumber box = add(shapeRecord(15, corners(500, 3000, 900, 3400)));
    startPreview();

    nav.centerThisPage();

    // (11150 - 5000) / 2 - 1000 on the page; the same in the printer's
    // 11200 twips for paper, at the preview's zoom and at 100 %.
    for (const RecordNumber n : {text, box}) {
        SCOPED_TRACE(n);
        EXPECT_FLOAT_EQ(record(n).centerShiftPreview, 2075);
        EXPECT_FLOAT_EQ(record(n).centerShiftPrinter, 2100);
        EXPECT_FLOAT_EQ(record(n).centerShiftSpare, 2100);
    }
    for (const RecordNumber n : {rightAligned, centred, notConsidered}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(record(n).centerShiftPreview, 0);
        EXPECT_EQ(record(n).centerShiftPrinter, 0);
        EXPECT_EQ(record(n).centerShiftSpare, 0);
    }
    for (RecordNumber n = 1; n <= job.recordCount; ++n)
        EXPECT_EQ(record(n).centered, -1);

    // The page is shown again, its text from 3075, scrolled to the middle.
    EXPECT_EQ(shownPages.back(), 1);
    EXPECT_FLOAT_EQ(printsOfLastRender().front().x, 3075);
    EXPECT_EQ(view.scroll.horizontalValue, static_cast<int>(std::nearbyint(kHorizontalMax100 / 2.0)));
    EXPECT_FALSE(nav.centeringInProgress());
    EXPECT_TRUE(progress.empty());

    // Centering again measures without the stored shifts: the same shifts.
    nav.centerThisPage();
    EXPECT_FLOAT_EQ(record(text).centerShiftPreview, 2075);
}

TEST_F(PageCentering, ItemRecordedAfterDontConsiderForCenterIsLeftOutOfTheMeasuredExtent)
{
    // Recorded by the dispatcher, as a host's calls record them.
    TestSurface canvas;
    DrawingState drawing;
    drawing.recordedFontName = QStringLiteral("Arial");
    Dispatcher dispatcher(canvas, files, job, drawing, geometry);
    canvas.setFontSize(10);
    canvas.setCurrentX(1000);
    canvas.setCurrentY(1000);
    dispatcher.dispatch(PrintItem::plainText(QString(50, QLatin1Char('w')), true));
    dispatcher.setExcludeNextFromCentering(true);
    canvas.setCurrentX(200);
    dispatcher.dispatch(PrintItem::plainText(QStringLiteral("footnote"), true));
    startPreview();

    nav.centerThisPage();

    // Measured, the footnote would stretch the extent to 200 .. 6000 and
    // the shift to (11150 - 5800) / 2 - 200 = 2475; left out, the text alone
    // from 1000 to 6000 gives 2075, and the footnote stays where it was.
    EXPECT_EQ(record(2).noCenter, 1);
    EXPECT_FLOAT_EQ(record(1).centerShiftPreview, 2075);
    EXPECT_EQ(record(2).centerShiftPreview, 0);
    EXPECT_EQ(record(2).centerShiftPrinter, 0);
    const auto prints = printsOfLastRender();
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_FLOAT_EQ(prints[1].x, 200);
}

TEST_F(PageCentering, ThisPageCentersOnlyThePageShownAllPagesStartAtRecordOne)
{
    for (int k = 0; k < 3; ++k) {
        add(wideText(1000, 1000));
        add(wideText(1000 + 500 * k, 2000));
        endPage();
    }
    startPreview();
    view.currentPage = 2;
    nav.centerThisPage();
    EXPECT_EQ(record(1).centered, 0);
    EXPECT_EQ(record(3).centered, -1);
    EXPECT_EQ(record(4).centered, -1);
    EXPECT_EQ(record(5).centered, 0);
    // Page 2 runs from 1000 to 6500.
    EXPECT_FLOAT_EQ(record(3).centerShiftPreview, (11150 - 5500) / 2.0f - 1000);
    EXPECT_EQ(view.currentPage, 2);

    view.currentPage = 3;
    nav.centerAllPages();
    for (RecordNumber n = 1; n <= job.recordCount; ++n)
        EXPECT_EQ(record(n).centered, -1);
    EXPECT_FLOAT_EQ(record(1).centerShiftPreview, 2075);
    // The first page is shown; the bar ran from 0 to 3 and went away.
    EXPECT_EQ(view.currentPage, 1);
    EXPECT_EQ(progressMax, 3);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 3);
    EXPECT_EQ(progressHidden, 1);
    EXPECT_FALSE(nav.centeringInProgress());
}

TEST_F(PageCentering, RequestedCenteringFollowsEveryZoomChangeAndTheJobEnd)
{
    add(wideText(1000, 1000));
    endPage();
    add(wideText(1000, 1000));
    endPage();
    startPreview();
    nav.centerAllPagesIfAsked();
    EXPECT_EQ(record(1).centered, 0);

    view.centerPagesRequested = true;
    nav.centerAllPagesIfAsked();
    EXPECT_FLOAT_EQ(record(1).centerShiftPreview, 2075);
    // The automatic callers leave "in progress" set.
    EXPECT_TRUE(nav.centeringInProgress());

    // At 150 % the text runs from 1500 over 7500 twips of the page magnified
    // to 16725: every page is centred again before the first is shown.
    view.currentPage = 2;
    shownPages.clear();
    nav.selectZoom(13);
    EXPECT_FLOAT_EQ(record(1).centerShiftPreview, (16725 - 7500) / 2.0f - 1500);
    EXPECT_FLOAT_EQ(record(2).centerShiftPreview, (16725 - 7500) / 2.0f - 1500);
    EXPECT_EQ(shownPages, std::vector<int>{1});
}

TEST_F(PageCentering, PageWithoutFreeStandingItemsGetsNoShift)
{
    PrintItemRecord right = textRecord(QStringLiteral("right"), 0, 1500, 1, 1);
    right.noCenter = 1;
    add(right);
    startPreview();
    nav.centerThisPage();
    EXPECT_EQ(record(1).centerShiftPreview, 0);
    EXPECT_EQ(record(1).centerShiftPrinter, 0);
}

TEST_F(PageCentering, MeasuringErrorEndsTheRunWithoutLeavingItsProgressShown)
{
    add(wideText(1000, 1000));
    endPage();
    add(pictureRecord(QStringLiteral("missing.png"), 100, 100, 0, 0));
    endPage();
    startPreview();
    EXPECT_THROW(nav.centerAllPages(), PictureError);
    EXPECT_EQ(record(1).centered, -1);
    EXPECT_EQ(record(2).centered, 0);
    EXPECT_EQ(progressHidden, 1);
    // The page centred before the error is drawn with its shifts again.
    nav.selectPage(0);
    EXPECT_FLOAT_EQ(printsOfLastRender().front().x, 3075);
}

} // namespace
} // namespace Pavo::Internal::test
