// Sizing the preview page for the zoom and the zoom options;
// scroll maxima; the record range of a page; the page index rebuilt from the
// records' page numbers.

#include "RendererFixture.h"

#include "../support/ControlFixture.h"

#include <PavoPP1LTR/PavoError.h>

namespace Pavo::Internal::test {
namespace {

// Checks the measurements a render derives from the page, the zoom and the zoom options, and which
// records it takes for a page. The fixture tests set up the view and the job, render, and read the
// results back from the page, the geometry, the view and the job; that state carries over from one
// render to the next within a test. The plain tests at the end call the helper functions directly
// with values of their own. Rows of this table are positional aggregates, inputs first and
// expected values after them, so a new field needs its value at the same place in every row.
struct SizingCase {
    const char* name;
    double zoom;
    ZoomOptions options;
    float width, height, logicalWidth, logicalHeight;
    float numberLineY, breakY;
    int32_t horizontalMax, verticalMax;
    float canvasExtentStart, unscaledExtentStart;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SizingCase; a failing case is then reported by its name instead of its raw bytes.
void PrintTo(const SizingCase& c, std::ostream* os)
{
    *os << c.name;
}

class PageSizing : public RendererFixture, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(PageSizing, PageTakesTheZoomedSizeAndTheScrollMaxima)
{
    const SizingCase& c = GetParam();
    test::TestSurface hidden;
    // Set before the render, because it is the render that resizes this canvas along with the
    // page.
    renderer.setPageCanvas(&hidden);
    view.zoomOptions = c.options;
    render(c.zoom);

    EXPECT_FLOAT_EQ(page.width(), c.width);
    EXPECT_FLOAT_EQ(page.height(), c.height);
    EXPECT_FLOAT_EQ(page.scaleWidth(), c.logicalWidth);
    EXPECT_FLOAT_EQ(page.scaleHeight(), c.logicalHeight);
    // Two rules meet here. With the height option alone the line stands 425 above the zoomed
    // bottom: 17259 * 0.5 - 425 = 8204.5. On a magnified page the line itself is multiplied:
    // 14438.5 * 2 = 28877.
    EXPECT_FLOAT_EQ(geometry.pageNumberLineY, c.numberLineY);
    EXPECT_FLOAT_EQ(geometry.pageBreakY, c.breakY);
    // A maximum is the page size less the viewport, and 0 once the page fits: 23818 - 9600 =
    // 14218, but 11909 * 0.2 = 2381.8 gives 0. Halves round to even, so 8629.5 - 5760 = 2869.5
    // becomes 2870.
    EXPECT_EQ(view.scroll.horizontalMax, c.horizontalMax);
    EXPECT_EQ(view.scroll.verticalMax, c.verticalMax);
    // No record was added, so the minima still hold their starting values. The canvas starts at
    // the logical width as zoomed, the printer at 11200 in every case, and the unscaled extent at
    // 11150 only where the width follows a zoom other than 1.
    EXPECT_FLOAT_EQ(view.canvasExtents.min, c.canvasExtentStart);
    EXPECT_FLOAT_EQ(view.printerExtents.min, 11200);
    EXPECT_FLOAT_EQ(view.unscaledExtents.min, c.unscaledExtentStart);
    // The hidden page canvas stays as large as the preview page.
    EXPECT_FLOAT_EQ(hidden.width(), c.width);
    EXPECT_FLOAT_EQ(hidden.height(), c.height);
}

// 100 %: 11909 x 17259, logical 11150 x 16171; viewport 9600 x 5760, so the
// saved maxima are 2309 and 11499. Break limit at 100 %: 14438.5 - 1800.
// The page is the paper's at every screen width: no case depends on it.
INSTANTIATE_TEST_SUITE_P(
    ZoomOptions, PageSizing,
    ::testing::Values(
        SizingCase{"AtOneHundredTheSavedGeometry", 1.0, {true, true, true}, 11909, 17259, 11150, 16171,
                   kNumberLineY, kNumberLineY - 1800, 2309, 11499, 11150, 11200},
        SizingCase{"AtFiftyWithoutTheAreaOptionsTheSizeStays", 0.5, {true, false, false}, 11909, 17259, 11150,
                   16171, kNumberLineY, kNumberLineY - 1800, 2309, 11499, 11150, 11200},
        SizingCase{"HeightOptionMovesThePageNumberLineToTheZoomedBottom", 0.5, {false, false, true}, 11909,
                   8629.5f, 11150, 8085.5f, 8629.5f - 425, 8629.5f - 425 - 900, 2309, 2870, 11150, 11200},
        SizingCase{"WidthOptionFollowsTheZoom", 2.0, {true, true, false}, 11909 * 2, 17259, 11150 * 2, 16171,
                   kNumberLineY, kNumberLineY - 1800, 14218, 11499, 11150 * 2, 11150},
        // All three on: the page at 100 % magnified, its page-number line and
        // break limit too.
        SizingCase{"AllThreeMagnifyThePageAtTwoHundred", 2.0, {true, true, true}, 11909 * 2, 17259 * 2, 11150 * 2,
                   16171 * 2, kNumberLineY * 2, (kNumberLineY - 1800) * 2, 14218, 28758, 11150 * 2, 11150},
        SizingCase{"AllThreeMagnifyThePageAtTwenty", 0.2, {true, true, true}, 11909 * 0.2f, 17259 * 0.2f,
                   11150 * 0.2f, 16171 * 0.2f, kNumberLineY * 0.2f, (kNumberLineY - 1800) * 0.2f, 0, 0,
                   11150 * 0.2f, 11150}),
    [](const auto& info) { return std::string(info.param.name); });

// The renders share one geometry, so each step also checks that the line left by the step before
// is replaced; their order matters.
TEST_F(RendererFixture, ZoomedHeightKeepsItsPageNumberLineUntilTheHeightOptionIsOffOrZoomIsOne)
{
    // The height without the width: the page is not magnified.
    view.zoomOptions = ZoomOptions{true, false, true};
    render(0.5);
    EXPECT_FLOAT_EQ(geometry.pageNumberLineY, 8629.5f - 425);
    // The zoom stays away from 1 here, so the option alone has to bring the line back to its place
    // at 100 %.
    view.zoomOptions.height = false;
    render(0.6);
    EXPECT_FLOAT_EQ(geometry.pageNumberLineY, kNumberLineY);
    view.zoomOptions.height = true;
    render(2.0);
    EXPECT_FLOAT_EQ(geometry.pageNumberLineY, 34518 - 425);
    EXPECT_FLOAT_EQ(geometry.pageBreakY, 34518 - 425 - 3600);
    // The height option is still on, so this time it is the zoom of 1 that restores the line and
    // the break limit.
    render(1.0);
    EXPECT_FLOAT_EQ(geometry.pageNumberLineY, kNumberLineY);
    EXPECT_FLOAT_EQ(geometry.pageBreakY, kNumberLineY - 1800);
}

TEST_F(RendererFixture, ScrollPositionsStayWithinTheNewMaxima)
{
    // Both positions lie within the maxima at 100 %, 2309 and 11499, and beyond those at 50 %, so
    // the render has to pull them back.
    view.scroll.horizontalValue = 2000;
    view.scroll.verticalValue = 11000;
    view.zoomOptions.height = true;
    render(0.5);
    // The page fits the area across, so nothing is left to scroll there.
    EXPECT_EQ(view.scroll.horizontalValue, 0);
    EXPECT_EQ(view.scroll.verticalValue, 2870);
}

TEST_F(RendererFixture, AnEmptyRangeClearsThePageResetsTheExtentsAndEndsAfterPage)
{
    // Leftover values that differ from the starting extents, so that a render which skipped the
    // reset would be noticed.
    view.canvasExtents = Extents{5, 6};
    job.afterPage = true;
    render();
    ASSERT_EQ(page.calls.size(), 1u);
    EXPECT_EQ(page.calls[0].op, "clear");
    EXPECT_TRUE(view.range.empty());
    EXPECT_EQ(view.canvasExtents, (Extents{11150, 0}));
    EXPECT_EQ(view.unscaledExtents, (Extents{11200, 0}));
    EXPECT_FALSE(job.afterPage);
}

TEST_F(RendererFixture, EachPageDrawsItsOwnRecordsAndAPresetRangeIsDrawnAsSet)
{
    add(textRecord("one", 1000, 1000));
    endPage();
    add(textRecord("two", 1000, 1000));
    add(textRecord("three", 1000, 1300));
    endPage();
    add(textRecord("four", 1000, 1000));
    render();
    ASSERT_EQ(prints().size(), 1u);
    EXPECT_EQ(prints()[0].text, "one");

    // Page 1 ended after record 1 and page 2 after record 3, hence the range 2 to 3.
    view.currentPage = 2;
    render();
    EXPECT_EQ(view.range, (RecordRange{2, 3}));
    ASSERT_EQ(prints().size(), 2u);
    EXPECT_EQ(prints()[1].text, "three");

    // Page 1 holds only record 1, so drawing "four" shows that the range passed to measure wins
    // over the current page. The calls are cleared by hand to leave only this drawing in the list.
    view.currentPage = 1;
    page.calls.clear();
    applyLayout(renderer.measure(view, RecordRange{4, 4}), view, geometry, job);
    ASSERT_EQ(prints().size(), 1u);
    EXPECT_EQ(prints()[0].text, "four");
}

TEST(PageRecordRange, PagesAreNumberedFromTheFirstPageNumber)
{
    JobState job;
    job.firstPageNumber = 5;
    job.recordCount = 30;
    // Entry 0 is a leading zero and entry k the last record of the k-th page. Page 6 is the second
    // page when numbering starts at 5, so it runs from entry 1 plus one, 11, to entry 2, 20.
    job.pageLastRecord = {0, 10, 20, 30};
    const RecordRange previous{7, 99};
    struct Case {
        int page;
        RecordRange expected;
    } cases[] = {
        {5, {1, 10}},
        {6, {11, 20}},
        {7, {21, 30}},
        // Below the first page: from record 1, the last record as it was.
        {4, {1, 99}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageRecordRange(job, 2, c.page, previous), c.expected) << c.page;

    // The last page runs to the job's last record, even past its page end.
    job.recordCount = 33;
    EXPECT_EQ(pageRecordRange(job, 2, 7, previous), (RecordRange{21, 33}));

    // Page 8 would be the fourth page and end at entry 4, but the index stops at entry 3. The try
    // block is used instead of EXPECT_THROW because the error number is checked too.
    try {
        pageRecordRange(job, 1, 8, previous);
        FAIL() << "a page past the index has no records";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::SubscriptOutOfRange);
    }
}

TEST(PageIndexFromPageNumbers, EveryPageEndsWithItsLastRecordAndGapsAreRefused)
{
    JobState job;
    const std::vector<int16_t> pages{1, 1, 2, 2, 2, 3};
    // Record numbers start at 1 and the vector at 0; a call with record 0 would index outside it.
    const auto pageOf = [&pages](RecordNumber n) { return pages[static_cast<std::size_t>(n - 1)]; };
    EXPECT_EQ(rebuildPageIndex(job, 6, pageOf), 2);
    // Records 2, 5 and 6 are the last of their pages, behind the leading zero. Three pages are
    // finished, while the value returned is 2.
    EXPECT_EQ(job.pageLastRecord, (std::vector<RecordNumber>{0, 2, 5, 6}));
    EXPECT_EQ(job.recordCount, 6);
    EXPECT_EQ(job.pagesFinished, 3);

    // In turn: a skipped page, a first page other than 1, a page number that goes back, and a page
    // 0.
    for (const std::vector<int16_t>& bad : {std::vector<int16_t>{1, 3}, std::vector<int16_t>{2, 2},
                                            std::vector<int16_t>{1, 2, 1}, std::vector<int16_t>{0}}) {
        const auto badPageOf = [&bad](RecordNumber n) { return bad[static_cast<std::size_t>(n - 1)]; };
        EXPECT_THROW(rebuildPageIndex(job, static_cast<RecordNumber>(bad.size()), badPageOf), PavoError);
    }
    // A job without records is refused as well.
    EXPECT_THROW(rebuildPageIndex(job, 0, pageOf), PavoError);
}

TEST(PageAt100Metrics, WithoutAPrinterTheEarlierPrinterWidthOrThePageWidthStandsIn)
{
    PageGeometry geometry;
    geometry.pageNumberLineY = 14438.5f;
    JobPageSetup page;
    page.canvasWidth = 11909;
    page.canvasHeight = 17259;
    page.logicalWidth = 11150;
    page.logicalHeight = 16171;
    const Viewport viewport{9600.5f, 5760};
    PageAt100 p = pageAt100(page, geometry, viewport);
    // The printer width is looked for in three places: the page setup, then the width passed as
    // the last argument, then the page's logical width. Neither of the first two is given here, so
    // 11150 is used.
    EXPECT_FLOAT_EQ(p.printerLogicalWidth, 11150);
    EXPECT_FLOAT_EQ(p.breakY, 14438.5f - 1800);
    // |9600.5 - 11909| = 2308.5 rounds to even.
    EXPECT_EQ(p.horizontalScrollMax, 2308);
    EXPECT_EQ(p.verticalScrollMax, 11499);
    EXPECT_FLOAT_EQ(pageAt100(page, geometry, viewport, 10800).printerLogicalWidth, 10800);
    // With both widths given, the page setup's 11520 wins over the 10800 passed in.
    page.printerLogicalWidth = 11520;
    EXPECT_FLOAT_EQ(pageAt100(page, geometry, viewport, 10800).printerLogicalWidth, 11520);
}

TEST(ZoomOptionValues, ANewFileMagnifiesStoredAsOneAndZeroAndOnlyOneIsChecked)
{
    DefinitionsRecord d = DefinitionsRecord::created(PageGeometry::kJobStartDefaultMarginsCm);
    EXPECT_EQ(ZoomOptions::fromStored(d), (ZoomOptions{true, true, true}));
    EXPECT_TRUE(ZoomOptions::fromStored(d).magnifyPage());
    // The three values are current X, width and height, stored in that order.
    ZoomOptions{false, true, true}.storeIn(d);
    EXPECT_EQ(d.zoomOptionValues[0], 0);
    EXPECT_EQ(d.zoomOptionValues[1], 1);
    EXPECT_EQ(d.zoomOptionValues[2], 1);
    // Only a stored 1 reads as on, so 2 turns the width option off just as 0 would.
    d.zoomOptionValues[1] = 2;
    EXPECT_EQ(ZoomOptions::fromStored(d), (ZoomOptions{false, false, true}));
}

} // namespace
} // namespace Pavo::Internal::test
