// With all three zoom options on, the preview page at zoom z is the page at
// 100 % magnified by z: every text, character row, picture, shape and
// aligned item stands at z times its place at 100 %, in z times its size
// (lines in z times their width), on a page z times as large.

#include "RendererFixture.h"

#include "../../control/viewer/PageCentering.h"
#include "../../control/viewer/RecordReplay.h"
#include "../../control/viewer/SearchHighlight.h"

#include <PavoPP1LTR/PavoEnums.h>

#include <array>
#include <cmath>
#include <string>

namespace Pavo::Internal::test {
namespace {

class MagnifiedPage : public RendererFixture {
protected:
    // The characters recordPage's rows draw, 80 twips wide and a line 142
    // twips below the last in a vertical row: 25 and 19 between two points,
    // 118 between the margins, 8 under "Total", 10 down the page, and 118 in
    // the page-number line's rule.
    static constexpr std::size_t kRowCharacters = 25 + 19 + 118 + 8 + 10 + 118;

    void SetUp() override
    {
        RendererFixture::SetUp();
        pictures.sizes[QStringLiteral("logo.png")] = {2000, 1000};
    }

    // A page with one item of each placement rule.
    void recordPage()
    {
        add(textRecord("Plain", 2000, 3000));
        add(textRecord("Amount  ", 0, 3300, 1, 1));
        add(textRecord("  Title  ", 0, 3600, 1, 2));
        add(textRecord("Left", 4000, 3900, 1, 3));
        PrintItemRecord boxed = textRecord(QString(), 2000, 4200, 3);
        boxed.itemText = packed::writeBoxedText(fitText("Boxed", 100), numberField(1000, 10) + numberField(5000, 10) +
                                                                           numberField(4200, 10) +
                                                                           numberField(4800, 10));
        add(boxed);
        PrintItemRecord mixedStart = textRecord("Mixed ", 0, 5000, 1, 6);
        add(mixedStart);
        add(textRecord("run", 0, 5000, 2, 6));

        ShapeParameters rightBox = corners(0, 6000, 2000, 7000);
        rightBox.alignment = 1;
        rightBox.innerText = QStringLiteral("In");
        rightBox.drawWidth = 3;
        add(shapeRecord(15, rightBox));
        ShapeParameters centredLine = corners(0, 7500, 3000, 7500);
        centredLine.alignment = 2;
        centredLine.drawStyle = 2;   // dotted
        add(shapeRecord(16, centredLine));
        ShapeParameters leftCircle = corners(0, 9000, 0, 0);
        leftCircle.radius = 500;
        leftCircle.alignment = 3;
        add(shapeRecord(17, leftCircle));
        ShapeParameters freeBox = corners(3000, 10000, 5000, 11000);
        add(shapeRecord(15, freeBox));

        // Pictures by each alignment, and one at its own place.
        add(pictureRecord("logo.png", 2000, 1000, 1, 1));
        add(pictureRecord("logo.png", 2000, 1000, 2, 2));
        add(pictureRecord("logo.png", 2000, 1000, 3, 3));
        add(pictureRecord("logo.png", 2000, 1000, 0, 0, 4000, 12000));

        // Character rows: a rule and other characters between two points,
        // between the margins, under the last text, and down the page.
        add(rowRecord('-', 0, 1000, 3000, Pavo::K0_StartAndEndPointAsDefined));
        add(rowRecord('x', 0, 3500, 5000, Pavo::K0_StartAndEndPointAsDefined));
        add(rowRecord('=', 0, 0, 0, Pavo::K1_FromLeftmarginToRightmargin));
        add(textRecord("Total", 6000, 12500));
        add(rowRecord('-', 0, 0, 0, Pavo::K2_StartAndEndPointAsStringOfLastRow));
        add(rowRecord('|', 1, 12600, 13950, Pavo::K0_StartAndEndPointAsDefined, 8000));

        // The page-number line: its rule, the number and a footer.
        PrintItemRecord rule = rowRecord('-', 0, 0, 0, Pavo::K1_FromLeftmarginToRightmargin);
        rule.curY = 100;
        rule.zoomMark = 3;
        rule.fromNumberLine = 1;
        add(rule);
        PrintItemRecord number = numberLineRecord("-1-", 0, 2);
        number.fontSize = 14;
        add(number);
        add(numberLineRecord("Second line", -300, 1));
    }

    std::vector<TestSurface::Call> drawn() const
    {
        std::vector<TestSurface::Call> calls;
        for (const TestSurface::Call& c : page.calls)
            if (c.op == "print" || c.op == "picture" || c.op == "box" || c.op == "line" || c.op == "circle")
                calls.push_back(c);
        return calls;
    }
};

TEST_F(MagnifiedPage, EveryItemStandsAtZTimesItsPlaceAtOneHundredPercent)
{
    recordPage();
    view.zoomOptions = ZoomOptions{true, true, true};
    render(1.0);
    const std::vector<TestSurface::Call> at100 = drawn();
    // Eleven texts (the box's inner one too), two boxes, a line, a circle,
    // four pictures, and the characters of the rows.
    ASSERT_EQ(at100.size(), 19u + kRowCharacters);
    const float width100 = page.width();
    const float height100 = page.height();

    // The lines' widths in whole pixels, rounded to even, at least one: the
    // box drawn 3 pixels wide, and the others drawn 1 wide; a dotted line
    // stays one pixel wide, the only width the surface dots.
    const struct {
        double zoom;
        int boxWidth;
        int hairlineWidth;
    } zooms[] = {{0.2, 1, 1}, {0.5, 2, 1}, {1.5, 4, 2}, {2.0, 6, 2}};
    for (const auto& [zoom, boxWidth, hairlineWidth] : zooms) {
        SCOPED_TRACE(zoom);
        const auto z = static_cast<float>(zoom);
        render(zoom);
        EXPECT_FLOAT_EQ(page.width(), z * width100);
        EXPECT_FLOAT_EQ(page.height(), z * height100);
        const std::vector<TestSurface::Call> magnified = drawn();
        ASSERT_EQ(magnified.size(), at100.size());
        for (std::size_t i = 0; i < at100.size(); ++i) {
            const TestSurface::Call& a = at100[i];
            const TestSurface::Call& m = magnified[i];
            SCOPED_TRACE(a.op + " " + a.text.toStdString());
            EXPECT_EQ(m.op, a.op);
            EXPECT_NEAR(m.x, z * a.x, 0.01);
            EXPECT_NEAR(m.y, z * a.y, 0.01);
            EXPECT_NEAR(m.x2, z * a.x2, 0.01);
            EXPECT_NEAR(m.y2, z * a.y2, 0.01);
            EXPECT_NEAR(m.radius, z * a.radius, 0.01);
            if (a.op == "print") {
                EXPECT_NEAR(m.fontSize, z * a.fontSize, 0.001);
            } else if (a.op != "picture") {
                EXPECT_EQ(m.drawWidth, a.drawWidth == 3 ? boxWidth : a.drawStyle == 2 ? 1 : hairlineWidth);
            }
        }
    }
}

TEST_F(MagnifiedPage, CenteringShiftsAreTheShiftsAtOneHundredPercentMagnified)
{
    add(textRecord("Wide text of the page", 1000, 1000));
    add(textRecord("more", 3000, 1300));
    view.zoomOptions = ZoomOptions{true, true, true};
    render(1.0);
    const float at100 = centeringShifts(renderer.measure(view, view.range)).preview;
    EXPECT_GT(at100, 0);
    for (const double zoom : {0.2, 0.5, 2.0}) {
        view.zoom = zoom;
        EXPECT_NEAR(centeringShifts(renderer.measure(view, view.range)).preview,
                    static_cast<float>(zoom) * at100, 0.01)
            << zoom;
    }
}

TEST_F(MagnifiedPage, ASearchHitIsWrittenAtZTimesItsPlaceAtOneHundredPercent)
{
    const PrintItemRecord records[] = {
        textRecord("Plain", 2000, 3000),
        textRecord("Amount", 0, 3300, 1, 1),
        textRecord("Title", 0, 3600, 1, 2),
        textRecord("Left", 4000, 3900, 1, 3),
        numberLineRecord("-1-", 0, 2),
    };
    for (const PrintItemRecord& r : records)
        add(r);
    view.zoomOptions = ZoomOptions{true, true, true};
    const auto placed = [&](const PrintItemRecord& r) {
        const SearchHighlight hit{r, "", fromWindows1252(withoutPadding(r.itemText))};
        const HighlightSpan span =
            placeSearchHighlight(page, hit, shownPageSettings(view, geometry.pageNumberLineY), geometry);
        return std::array<float, 4>{span.left, span.right, page.currentY(), page.fontSize()};
    };
    render(1.0);
    std::vector<std::array<float, 4>> at100;
    for (const PrintItemRecord& r : records)
        at100.push_back(placed(r));
    for (const double zoom : {0.5, 2.0}) {
        const auto z = static_cast<float>(zoom);
        render(zoom);
        for (std::size_t i = 0; i < at100.size(); ++i) {
            SCOPED_TRACE(std::to_string(zoom) + " " + std::string(withoutPadding(records[i].itemText)));
            const std::array<float, 4> magnified = placed(records[i]);
            for (std::size_t k = 0; k < magnified.size(); ++k)
                EXPECT_NEAR(magnified[k], z * at100[i][k], 0.01) << k;
        }
    }
}

TEST_F(MagnifiedPage, PaperKeepsItsMarginsRowsAndPictureAreasAtThePreviewZoom)
{
    // The print run's own replay at the preview's zoom with all three options
    // on: right-aligned text still ends at W - R, a row keeps its 8 points,
    // a picture's area follows the zoom, and a line keeps its pixels, as
    // they always have on paper.
    add(textRecord("Amount", 0, 1000, 1, 1));
    add(rowRecord('-', 0, 1000, 2000, Pavo::K0_StartAndEndPointAsDefined));
    add(pictureRecord("logo.png", 2000, 1000, 3, 0));
    ShapeParameters line = corners(1000, 3000, 3000, 3000);
    line.drawWidth = 3;
    add(shapeRecord(16, line));
    endOpenPage();
    TestSurface paper;
    paper.setSize(11909, 16834);
    paper.setScaleSize(11150, 16171);
    RecordReplay replay(paper, files, geometry, pictures);
    ReplaySettings settings;
    settings.rules = ReplayRules::Printer;
    settings.zoom = 2.0;
    settings.zoomOptions = ZoomOptions{true, true, true};
    settings.shift = CenteringShift::Printer;
    settings.pageNumberLineY = kNumberLineY;
    replay.setSettings(settings);
    replay.replay(RecordRange{1, 4});
    const auto prints = paper.callsOf("print");
    ASSERT_GE(prints.size(), 2u);
    EXPECT_FLOAT_EQ(prints[0].x, 11150 - 850 - 6 * 240);
    EXPECT_FLOAT_EQ(prints[1].fontSize, 8);
    const auto picture = paper.callsOf("picture");
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_NEAR(picture[0].x2 - picture[0].x, 2000 * std::sqrt(2.0f), 0.01);
    const auto lines = paper.callsOf("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].drawWidth, 3);
}

} // namespace
} // namespace Pavo::Internal::test
