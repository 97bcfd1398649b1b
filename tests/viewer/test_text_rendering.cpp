// Text on the preview page: the record state at a zoom, the alignments,
// continued text, the page-number line, texts between two points, mixed
// language runs, character rows, centring offsets and extents.
//
// The deterministic surface makes every character size x 10 twips wide
// (120 at 12 points) and a line size x 24 twips high.

#include "RendererFixture.h"

namespace Pavo::Internal::test {
namespace {

TEST_F(RendererFixture, TextTakesItsRecordedStateWithPositionAndSizeTimesTheZoom)
{
    PrintItemRecord r = textRecord("Total", 2000, 3000);
    r.setFontName("  Courier New");
    r.fontBold = true;
    r.fontItalic = true;
    r.fontUnderline = true;
    r.foreColor = 0x00008000;
    add(r);
    render(0.5);
    ASSERT_EQ(prints().size(), 1u);
    const TestSurface::Call c = prints()[0];
    EXPECT_EQ(c.text, "Total");
    EXPECT_FLOAT_EQ(c.x, 1000);
    EXPECT_FLOAT_EQ(c.y, 1500);
    EXPECT_EQ(c.fontName, "Courier New");
    EXPECT_FLOAT_EQ(c.fontSize, 6);
    EXPECT_TRUE(c.bold && c.italic && c.underline);
    EXPECT_EQ(c.colour, 0x00008000);
    EXPECT_FLOAT_EQ(view.lastTextStartX, 1000);
    EXPECT_FLOAT_EQ(view.lastTextEndX, 1000 + 5 * 60);
}

TEST_F(RendererFixture, AlignedTextsArePlacedOnThePageWidthWithMarginsThatFollowOnlyAMagnifiedPage)
{
    add(textRecord("Right  ", 0, 1000, 1, 1));
    add(textRecord("  Mid  ", 0, 1300, 1, 2));
    add(textRecord("Left", 5000, 1600, 1, 3));
    const ZoomOptions areasOff{true, false, false};
    const ZoomOptions magnified{true, true, true};
    struct Case {
        double zoom;
        ZoomOptions options;
        float rightX, centerX, leftX;
    } cases[] = {
        {1.0, magnified, 11150 - 850 - 5 * 120, 850 + (11150 - 1700 - 3 * 120) / 2.0f, 850},
        // The page keeps its width at 50 %: the margins do not shrink.
        {0.5, areasOff, 11150 - 850 - 5 * 60, 850 + (11150 - 1700 - 3 * 60) / 2.0f, 850},
        // The page at 100 % magnified: right-aligned text ends at z (W - R).
        {0.5, magnified, 0.5f * (11150 - 850) - 5 * 60, 425 + (5575 - 850 - 3 * 60) / 2.0f, 425},
        {2.0, magnified, 2.0f * (11150 - 850) - 5 * 240, 1700 + (22300 - 3400 - 3 * 240) / 2.0f, 1700},
        // Width and height without current X: the margins stay.
        {2.0, ZoomOptions{false, true, true}, 22300 - 850 - 5 * 240, 850 + (22300 - 1700 - 3 * 240) / 2.0f, 850},
    };
    for (const Case& c : cases) {
        view.zoomOptions = c.options;
        render(c.zoom);
        ASSERT_EQ(prints().size(), 3u);
        EXPECT_FLOAT_EQ(prints()[0].x, c.rightX) << c.zoom;
        EXPECT_EQ(prints()[0].text, "Right");
        EXPECT_FLOAT_EQ(prints()[1].x, c.centerX) << c.zoom;
        EXPECT_FLOAT_EQ(prints()[2].x, c.leftX) << c.zoom;
    }
}

TEST_F(RendererFixture, ContinuedTextStartsAtThePreviousEndAndTakesNoCenteringShift)
{
    PrintItemRecord first = textRecord("Net", 1000, 1000);
    first.centerShiftPreview = 300;
    PrintItemRecord second = textRecord("worth", -1, 1000);
    second.centerShiftPreview = 300;
    add(first);
    add(second);
    render(2.0);
    ASSERT_EQ(prints().size(), 2u);
    EXPECT_FLOAT_EQ(prints()[0].x, 2300);
    EXPECT_FLOAT_EQ(prints()[1].x, 2300 + 3 * 240);

    // Measuring ignores the shifts a centring wrote.
    page.calls.clear();
    applyLayout(renderer.measure(view, view.range), view, geometry, job);
    EXPECT_FLOAT_EQ(prints()[0].x, 2000);
}

TEST_F(RendererFixture, PageNumberLineItemsKeepTheirDistanceAboveTheLineAtEveryZoom)
{
    add(numberLineRecord("-1-", 0, 2));
    add(numberLineRecord("Footer", -300, 3));
    PrintItemRecord body = textRecord("Body", 1000, 10000);
    add(body);

    view.zoomOptions = ZoomOptions{true, false, false};
    render(0.5);
    EXPECT_FLOAT_EQ(prints()[0].y, kNumberLineY);
    EXPECT_FLOAT_EQ(prints()[1].y, kNumberLineY + 300);
    EXPECT_FLOAT_EQ(prints()[2].y, 5000);

    view.zoomOptions.height = true;
    render(0.5);
    EXPECT_FLOAT_EQ(prints()[0].y, 8629.5f - 425);
    EXPECT_FLOAT_EQ(prints()[1].y, 8629.5f - 425 + 300);

    // On a magnified page the line and the distances from it follow z, so
    // that the page number stays below the body and on the page.
    view.zoomOptions = ZoomOptions{true, true, true};
    for (const double z : {0.2, 0.5, 2.0}) {
        render(z);
        const auto zf = static_cast<float>(z);
        EXPECT_FLOAT_EQ(prints()[0].y, zf * kNumberLineY) << z;
        EXPECT_FLOAT_EQ(prints()[1].y, zf * (kNumberLineY + 300)) << z;
        EXPECT_FLOAT_EQ(prints()[2].y, zf * 10000) << z;
        EXPECT_LT(prints()[1].y, page.height()) << z;
    }
}

TEST_F(RendererFixture, ALineEndingTextRunsTheLineEndAction)
{
    int lineEnds = 0;
    renderer.setLineEndAction([&lineEnds] { ++lineEnds; });
    add(textRecord("stay", 1000, 1000, 1));
    add(textRecord("jump", 1000, 1000, 2));
    add(textRecord("seven", 1000, 1000, 7));
    render();
    EXPECT_EQ(lineEnds, 1);
    // An unknown kind draws nothing.
    EXPECT_EQ(prints().size(), 2u);
}

TEST_F(RendererFixture, BoxedTextIsCenteredBetweenItsPointsAndWithinItsBand)
{
    const auto boxed = [](const QString& text, float x1, float x2, float y1, float y2) {
        PrintItemRecord r = textRecord(QString(), 0, y1, 3);
        r.itemText = packed::writeBoxedText(toWindows1252(text), numberField(x1, 10) + numberField(x2, 10) +
                                                                     numberField(y1, 10) + numberField(y2, 10));
        return r;
    };
    add(boxed("Sum", 2000, 6000, 4000, 5000));
    // No band: y2 not above y1.
    add(boxed("Flat", 2000, 6000, 4000, 0));
    render(0.5);
    ASSERT_EQ(prints().size(), 2u);
    EXPECT_EQ(prints()[0].text, "Sum");
    EXPECT_FLOAT_EQ(prints()[0].x, 1000 + (3000 - 1000 - 3 * 60) / 2.0f);
    EXPECT_FLOAT_EQ(prints()[0].y, 2000 + (2500 - 2000 - 144) / 2.0f);
    EXPECT_FLOAT_EQ(prints()[1].y, 2000);
    EXPECT_FLOAT_EQ(view.lastTextEndX, prints()[1].x + 4 * 60);
}

TEST_F(RendererFixture, AMixedRunIsCenteredAsOneLineUpToItsLineEnd)
{
    PrintItemRecord a = textRecord("abc", 4000, 1000, 1, 6);
    PrintItemRecord b = textRecord("de", 7000, 1000, 1);
    b.fontSize = 24;
    PrintItemRecord c = textRecord("f ", 9000, 1000, 2);
    add(a);
    add(b);
    add(c);
    add(textRecord("after", 1000, 2000));
    render();
    ASSERT_EQ(prints().size(), 4u);
    const float total = 3 * 120 + 2 * 240 + 1 * 120;
    const float start = 850 + (11150 - 1700 - total) / 2;
    EXPECT_FLOAT_EQ(prints()[0].x, start);
    EXPECT_FLOAT_EQ(prints()[1].x, start + 360);
    EXPECT_FLOAT_EQ(prints()[1].fontSize, 24);
    EXPECT_FLOAT_EQ(prints()[2].x, start + 360 + 480);
    EXPECT_EQ(prints()[2].text, "f");
    EXPECT_EQ(page.callsOf("newLine").size(), 1u);
    // The loop goes on after the run.
    EXPECT_EQ(prints()[3].text, "after");
    EXPECT_FLOAT_EQ(prints()[3].x, 1000);
}

TEST_F(RendererFixture, AMixedRunWithoutALineEndStopsAtThePageEnd)
{
    add(textRecord("first", 1000, 1000, 1, 6));
    add(textRecord("second", 1000, 1000, 1));
    endPage();
    add(textRecord("next page", 1000, 1000, 2));
    render();
    ASSERT_EQ(prints().size(), 2u);
    const float start = 850 + (11150 - 1700 - 11 * 120) / 2.0f;
    EXPECT_FLOAT_EQ(prints()[0].x, start);
    EXPECT_FLOAT_EQ(prints()[1].x, start + 5 * 120);
    EXPECT_FLOAT_EQ(view.lastTextStartX, start);
    EXPECT_FLOAT_EQ(view.lastTextEndX, start + 11 * 120);
}

TEST_F(RendererFixture, HorizontalRowsRepeatTheCharacterUntilTwentyBeforeTheirEnd)
{
    // 8 points: every character is 80 twips wide at every zoom.
    struct Case {
        const char* name;
        PrintItemRecord row;
        double zoom;
        float firstX;
        std::size_t count;
    } cases[] = {
        // From 1000 while X < 2000 - 20: 1000, 1080, ..., 1960 -> 13.
        {"AsDefined", rowRecord('-', 0, 1000, 2000, 0), 1.0, 1000, 13},
        // Start and end follow the zoom, the size does not: 500, ..., 900.
        {"AsDefinedAtFifty", rowRecord('-', 0, 1000, 2000, 0), 0.5, 500, 6},
        // 850, ..., 10210: the last that is below 10300 - 20.
        {"BetweenTheMargins", rowRecord('=', 0, 0, 0, 1), 1.0, 850, 118},
        {"EndWithinTwentyOfTheStart", rowRecord('*', 0, 1000, 1020, 0), 1.0, 0, 0},
        // A row whose end lies far beyond the page stops at the page's edge
        // (11909): 1000, ..., 11960.
        {"EndFarBeyondThePage", rowRecord('-', 0, 1000, 1e30f, 0), 1.0, 1000, 138},
    };
    // Rows keep their size on a page that is not magnified.
    view.zoomOptions = ZoomOptions{true, false, false};
    for (const Case& c : cases) {
        add(c.row);
        render(c.zoom);
        const auto row = prints();
        ASSERT_EQ(row.size(), c.count) << c.name;
        if (c.count > 0) {
            EXPECT_FLOAT_EQ(row[0].x, c.firstX) << c.name;
            EXPECT_FLOAT_EQ(row[0].fontSize, 8) << c.name;
            EXPECT_FLOAT_EQ(row.back().x, c.firstX + static_cast<float>(c.count - 1) * 80) << c.name;
        }
        job.startJob();
        job.firstPageNumber = 1;
    }
}

TEST_F(RendererFixture, ARowLikeTheLastTextSpansThatText)
{
    add(textRecord("Amount", 3000, 1500));
    add(rowRecord('-', 0, 0, 0, 2));
    render();
    const auto row = prints();
    ASSERT_EQ(row.size(), 1u + 9u);
    EXPECT_FLOAT_EQ(row[1].x, 3000);
    EXPECT_LT(row.back().x, 3000 + 6 * 120 - 20);
}

TEST_F(RendererFixture, VerticalRowsRunDownFromTheirStartEachCharacterFiftyAboveTheNextLine)
{
    // 8 points: a line is 192 twips, so the pen moves down by 142: 200,
    // 342, ..., 1478, the last below 1500 - 20.
    add(rowRecord('|', 1, 200, 1500, 0, 4000));
    render();
    auto row = prints();
    ASSERT_EQ(row.size(), 10u);
    EXPECT_FLOAT_EQ(row[0].x, 4000);
    EXPECT_FLOAT_EQ(row[0].y, 200);
    EXPECT_FLOAT_EQ(row[1].x, 4000);
    EXPECT_FLOAT_EQ(row[1].y, 342);
    EXPECT_FLOAT_EQ(row.back().y, 1478);

    // At 50 % with current X zoomed on a page that is not magnified: the
    // end follows the zoom (750), the start and the size do not, and the
    // row's X is zoomed once more (1000) after the first character, which
    // stands at the record's zoomed X.
    view.zoomOptions = ZoomOptions{true, false, false};
    render(0.5);
    row = prints();
    ASSERT_EQ(row.size(), 4u);
    EXPECT_FLOAT_EQ(row[0].x, 2000);
    EXPECT_FLOAT_EQ(row[0].y, 200);
    EXPECT_FLOAT_EQ(row[1].x, 1000);
    EXPECT_FLOAT_EQ(row[1].y, 342);
}

// A character row whose start was crafted far above or left of the page:
// the characters that show are drawn, on the row's spacing, at once.
TEST_F(RendererFixture, RowsStartingFarOffThePageBeginAtItsEdge)
{
    struct Case {
        const char* name;
        char direction;
        const char* start;   // the 5-character start field, as a crafted record holds it
        float end;
    } cases[] = {
        {"HorizontalFromMinusOneThousandMillion", '0', "-1e9 ", 2000},
        {"HorizontalBeyondWhereAddingAWidthChangesNothing", '0', "-2e10", 2000},
        {"VerticalFromMinusOneThousandMillion", '1', "-1e9 ", 1500},
        {"VerticalBeyondWhereAddingAStepChangesNothing", '1', "-2e10", 1500},
    };
    for (const Case& c : cases) {
        PrintItemRecord r = rowRecord('x', 0, 0, c.end, 0, 4000);
        r.itemText.replace(1, 1, 1, c.direction);
        r.itemText.replace(10, 5, c.start);
        add(r);
        render();
        const auto row = prints();
        ASSERT_FALSE(row.empty()) << c.name;
        ASSERT_LT(row.size(), 30u) << c.name;
        if (c.direction == '0') {
            // 80 twips apart, the first one still reaching onto the page.
            EXPECT_GE(row[0].x, -80) << c.name;
            EXPECT_LT(row[0].x, 0) << c.name;
            EXPECT_NEAR(row[1].x - row[0].x, 80, 1) << c.name;
            EXPECT_LT(row.back().x, c.end - 20) << c.name;
        } else {
            // 142 twips apart, the first one's line still reaching onto it.
            EXPECT_GE(row[0].y, -192) << c.name;
            EXPECT_LT(row[0].y, -50) << c.name;
            EXPECT_NEAR(row[1].y - row[0].y, 142, 1) << c.name;
            EXPECT_LT(row.back().y, c.end - 20) << c.name;
        }
        job.startJob();
        job.firstPageNumber = 1;
    }
}

TEST_F(RendererFixture, ExtentsFollowFreeStandingTextsOnly)
{
    PrintItemRecord left = textRecord("abc", 2000, 1000);
    left.centerShiftPreview = 100;
    add(left);
    add(textRecord("abcdef", 4000, 1300));
    PrintItemRecord excluded = textRecord("wide wide wide", 500, 1600);
    excluded.noCenter = 1;
    add(excluded);
    add(textRecord("right", 0, 1900, 1, 1));
    add(rowRecord('-', 0, 100, 11000, 0));
    add(shapeRecord(15, corners(100, 100, 11100, 200)));
    render(0.5);

    // Each text counts with its start and its end. Canvas X: from 1000 +
    // 100 to 2000 + 6 x 60. Unzoomed X: the start is the recorded X plus
    // the shift (2100, 4000), the end the canvas X where it ended (1280,
    // 2360).
    EXPECT_FLOAT_EQ(view.canvasExtents.min, 1100);
    EXPECT_FLOAT_EQ(view.canvasExtents.max, 2360);
    EXPECT_FLOAT_EQ(view.printerExtents.min, 1100);
    EXPECT_FLOAT_EQ(view.printerExtents.max, 2360);
    EXPECT_FLOAT_EQ(view.unscaledExtents.min, 1280);
    EXPECT_FLOAT_EQ(view.unscaledExtents.max, 4000);
}

TEST_F(RendererFixture, ACenteredPageScrollsToItsMiddleFromSeventyPercent)
{
    PrintItemRecord r = textRecord("centred", 1000, 1000);
    r.centered = -1;
    add(r);
    view.zoomOptions.width = true;
    render(0.7);
    // 11909 x 0.7 = 8336.3 fits the 9600 area: nothing to scroll to.
    EXPECT_EQ(view.scroll.horizontalMax, 0);
    EXPECT_EQ(view.scroll.horizontalValue, 0);
    render(0.9);
    // 11909 x 0.9 - 9600 = 1118.1.
    EXPECT_EQ(view.scroll.horizontalMax, 1118);
    EXPECT_EQ(view.scroll.horizontalValue, 559);
    render(2.0);
    // 23818 - 9600 = 14218.
    EXPECT_EQ(view.scroll.horizontalMax, 14218);
    EXPECT_EQ(view.scroll.horizontalValue, 7109);
    // Below 70 % the position stays where it was (a page of the 100 % width,
    // so that it still has a range).
    view.scroll.horizontalValue = 5;
    view.zoomOptions.width = false;
    render(0.6);
    EXPECT_EQ(view.scroll.horizontalValue, 5);
}

TEST_F(RendererFixture, AFontOrSizeTheSurfaceRefusesIsDrawnInTheFallback)
{
    PrintItemRecord r = textRecord("tiny", 1000, 1000);
    r.setFontName("NoSuch Font");
    r.fontSize = 4;
    r.foreColor = 0x7F000000;
    add(r);
    render(0.2);
    ASSERT_EQ(prints().size(), 1u);
    EXPECT_EQ(prints()[0].fontName, "Ms Sans Serif");
    EXPECT_FLOAT_EQ(prints()[0].fontSize, 1);
    EXPECT_EQ(prints()[0].colour, 0);
}

} // namespace
} // namespace Pavo::Internal::test
