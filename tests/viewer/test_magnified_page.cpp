// With all three zoom options on, the preview page at zoom z is the page at
// 100 % magnified by z: every text, shape and aligned item stands at z times
// its place at 100 %, in z times its size, on a page z times as large. Only
// character rows (drawn at their recorded 8 points) and pictures (whose area
// follows z) keep rules of their own and are not on this page.

#include "RendererFixture.h"

#include "../../control/viewer/PageCentering.h"
#include "../../control/viewer/RecordReplay.h"

namespace Pavo::Internal::test {
namespace {

class MagnifiedPage : public RendererFixture {
protected:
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
        add(shapeRecord(15, rightBox));
        ShapeParameters centredLine = corners(0, 7500, 3000, 7500);
        centredLine.alignment = 2;
        add(shapeRecord(16, centredLine));
        ShapeParameters leftCircle = corners(0, 9000, 0, 0);
        leftCircle.radius = 500;
        leftCircle.alignment = 3;
        add(shapeRecord(17, leftCircle));
        ShapeParameters freeBox = corners(3000, 10000, 5000, 11000);
        add(shapeRecord(15, freeBox));

        PrintItemRecord number = numberLineRecord("-1-", 0, 2);
        number.fontSize = 14;
        add(number);
        add(numberLineRecord("Second line", -300, 1));
    }

    std::vector<TestSurface::Call> drawn() const
    {
        std::vector<TestSurface::Call> calls;
        for (const TestSurface::Call& c : page.calls)
            if (c.op == "print" || c.op == "box" || c.op == "line" || c.op == "circle")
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
    ASSERT_EQ(at100.size(), 14u);   // ten texts (the box's inner one too), two boxes, a line, a circle
    const float width100 = page.width();
    const float height100 = page.height();

    for (const double zoom : {0.2, 0.5, 1.5, 2.0}) {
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

TEST_F(MagnifiedPage, PaperKeepsItsMarginsAtThePreviewZoom)
{
    // The print run's own replay at the preview's zoom with all three options
    // on: right-aligned text still ends at W - R, as it always has on paper.
    add(textRecord("Amount", 0, 1000, 1, 1));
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
    replay.replay(RecordRange{1, 1});
    const auto prints = paper.callsOf("print");
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_FLOAT_EQ(prints[0].x, 11150 - 850 - 6 * 240);
}

} // namespace
} // namespace Pavo::Internal::test
