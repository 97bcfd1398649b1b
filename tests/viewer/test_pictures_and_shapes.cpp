// Pictures and shapes on the preview page: alignments, the square-root rule
// of zoomed pictures, shapes under the current-X option, pen and fill, inner
// texts, and the centring shift.
//
// Page: logical width 11150, height 17259, margins 850 / 850 / 850 / 1984.5,
// so the bottom margin line is at 17259 - 1984.5 = 15274.5.

#include "RendererFixture.h"

#include <cmath>

namespace Pavo::Internal::test {
namespace {

// Checks where pictures and shapes land on the preview page and with which pen, fill and inner
// text they are drawn. Each test adds records to the job, renders them at one or more zooms, and
// compares the calls the page surface recorded with positions worked out from the margins. The
// calls read back belong to the latest render, which is why a test can render again and still
// expect a single picture. Shape records of kind 15 come out as boxes, 16 as lines and 17 as
// circles.
constexpr float kBottomLine = 17259 - kBottom;

class PicturesAndShapes : public RendererFixture {
protected:
    void SetUp() override
    {
        RendererFixture::SetUp();
        // The only picture given a size; a record naming another file, such as gone.png, makes the
        // render throw PictureError.
        pictures.sizes[QStringLiteral("logo.png")] = {2000, 1000};
    }

    TestSurface::Call onlyPicture() const
    {
        // A non-void function cannot use ASSERT, so a wrong count is only noted here and an empty
        // call is returned rather than indexing an empty list.
        const auto drawn = page.callsOf("picture");
        EXPECT_EQ(drawn.size(), 1u);
        return drawn.empty() ? TestSurface::Call{} : drawn[0];
    }
};

TEST_F(PicturesAndShapes, PicturesTakeTheirAlignmentAndTheirAreaFollowsTheZoom)
{
    // Both sides are multiplied by the square root of the zoom, so the area follows the zoom
    // itself: at 50 % 2000 x 1000 becomes about 1414 x 707, half the area.
    const float root = std::sqrt(0.5f);
    struct Case {
        const char* name;
        // Horizontally 1 is right, 2 centre and 3 left; vertically 1 is top, 2 centre and 3
        // bottom. Between the side margins lie 11150 - 2 * 850 = 9450 twips, so a centred picture
        // starts at 850 + (9450 - 2000) / 2 = 4575.
        int16_t alignH, alignV;
        double zoom;
        float x, y, w, h;
    } cases[] = {
        {"RightTop", 1, 1, 1.0, 11150 - 850 - 2000, 850, 2000, 1000},
        {"CenterCenter", 2, 2, 1.0, 850 + (9450 - 2000) / 2.0f, 850 + (kBottomLine - 850 - 1000) / 2, 2000, 1000},
        {"LeftBottom", 3, 3, 1.0, 850, kBottomLine - 1000, 2000, 1000},
        {"RightBottomAtFifty", 1, 3, 0.5, 10300 - 2000 * root, kBottomLine - 1000 * root, 2000 * root, 1000 * root},
        {"LeftAtTwoHundred", 3, 1, 2.0, 850, 850, 2000 * std::sqrt(2.0f), 1000 * std::sqrt(2.0f)},
        // Centred vertically by the natural height, also when zoomed.
        {"CenterAtFifty", 2, 2, 0.5, 850 + (9450 - 2000 * root) / 2, 850 + (kBottomLine - 850 - 1000) / 2,
         2000 * root, 1000 * root},
    };
    // The page keeps its size: margins are not zoomed.
    view.zoomOptions = ZoomOptions{true, false, false};
    for (const Case& c : cases) {
        // The job starts over for each case, since onlyPicture expects exactly one picture on the
        // page.
        job.startJob();
        job.firstPageNumber = 1;
        add(pictureRecord("logo.png", 2000, 1000, c.alignH, c.alignV));
        render(c.zoom);
        const TestSurface::Call p = onlyPicture();
        EXPECT_NEAR(p.x, c.x, 0.01) << c.name;
        EXPECT_NEAR(p.y, c.y, 0.01) << c.name;
        EXPECT_NEAR(p.x2 - p.x, c.w, 0.01) << c.name;
        EXPECT_NEAR(p.y2 - p.y, c.h, 0.01) << c.name;
    }
}

TEST_F(PicturesAndShapes, ARightOrBottomAlignedPictureEndsAtItsMarginAtEveryZoom)
{
    add(pictureRecord("logo.png", 2000, 1000, 1, 3));
    // Only the width and height options change between the two passes. At 50 % the right edge
    // stays at 10300 on the unmagnified page and moves to 5150 on the magnified one, although the
    // picture has the same size on both.
    for (const bool magnified : {false, true}) {
        view.zoomOptions = ZoomOptions{true, magnified, magnified};
        for (const double z : {0.2, 0.5, 1.0, 1.5, 2.0}) {
            render(z);
            const TestSurface::Call p = onlyPicture();
            // On a magnified page the margins are magnified with it.
            const float m = magnified ? static_cast<float>(z) : 1.0f;
            EXPECT_NEAR(p.x2, m * (11150 - 850), 0.01) << z << magnified;
            EXPECT_NEAR(p.y2, m * kBottomLine, 0.01) << z << magnified;
        }
    }
}

TEST_F(PicturesAndShapes, AnUnalignedPictureStandsAtItsZoomedPositionAndTakesTheShiftTwice)
{
    PrintItemRecord r = pictureRecord("logo.png", 2000, 1000, 0, 0, 500, 3000);
    // The shift counts twice for an unaligned picture and is not zoomed: 500 + 400 = 900 at 100 %,
    // and 250 + 400 = 650 at 50 %. The shapes below take theirs once.
    r.centerShiftPreview = 200;
    add(r);
    render();
    EXPECT_FLOAT_EQ(onlyPicture().x, 500 + 2 * 200);
    EXPECT_FLOAT_EQ(onlyPicture().y, 3000);
    render(0.5);
    EXPECT_FLOAT_EQ(onlyPicture().x, 250 + 2 * 200);
    EXPECT_FLOAT_EQ(onlyPicture().y, 1500);
}

TEST_F(PicturesAndShapes, APictureCenteredByTheRecorderIsNotDrawnAndAMissingFileEndsTheRender)
{
    add(pictureRecord("logo.png", 2000, 1000, 4, 0));
    add(pictureRecord("gone.png", 2000, 1000, 1, 0));
    add(textRecord("after", 1000, 1000));
    // Set beforehand, because a render that reaches its end clears it, even for an empty page;
    // still being set afterwards shows that the render broke off.
    job.afterPage = true;
    EXPECT_THROW(render(), PictureError);
    EXPECT_TRUE(page.callsOf("picture").empty());
    EXPECT_TRUE(prints().empty());
    // A page not drawn to its end does not end the host's after-page state.
    EXPECT_TRUE(job.afterPage);
}

TEST_F(PicturesAndShapes, ABoxKeepsItsStartXUnlessCurrentXFollowsTheZoom)
{
    add(shapeRecord(15, corners(1000, 1000, 3000, 2000)));
    // Only the left edge depends on this option; the right edge and both heights are zoomed either
    // way. With it off the box spans 1000 to 1500 and is half as wide as with it on, 500 to 1500.
    view.zoomOptions.currentX = false;
    render(0.5);
    auto drawn = page.callsOf("box");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].x, 1000);
    EXPECT_FLOAT_EQ(drawn[0].x2, 1500);
    EXPECT_FLOAT_EQ(drawn[0].y, 500);
    EXPECT_FLOAT_EQ(drawn[0].y2, 1000);

    view.zoomOptions.currentX = true;
    render(0.5);
    drawn = page.callsOf("box");
    EXPECT_FLOAT_EQ(drawn[0].x, 500);
    EXPECT_FLOAT_EQ(drawn[0].x2, 1500);
}

TEST_F(PicturesAndShapes, ShapesAreAlignedBetweenTheMarginsAndTakeTheCenteringShift)
{
    ShapeParameters right = corners(0, 1000, 2000, 2000);
    // An aligned shape gives up its recorded X but keeps its width: the box of 2000 ends at the
    // right margin, 8300 to 10300, and the centred line of 1000 runs from 5075 to 6075.
    right.alignment = 1;
    add(shapeRecord(15, right));
    ShapeParameters centred = corners(0, 3000, 1000, 3000);
    centred.alignment = 2;
    add(shapeRecord(16, centred));
    PrintItemRecord shifted = shapeRecord(16, corners(1000, 4000, 2000, 4000));
    shifted.centerShiftPreview = 150;
    add(shifted);
    render();

    const auto boxes = page.callsOf("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].x, 11150 - 850 - 2000);
    EXPECT_FLOAT_EQ(boxes[0].x2, 11150 - 850);
    const auto lines = page.callsOf("line");
    ASSERT_EQ(lines.size(), 2u);
    // Lines come back in the order of their records: the centred one first, then the shifted one,
    // both of whose ends move by 150.
    EXPECT_FLOAT_EQ(lines[0].x, 850 + (9450 - 1000) / 2.0f);
    EXPECT_FLOAT_EQ(lines[0].x2, 850 + (9450 - 1000) / 2.0f + 1000);
    EXPECT_FLOAT_EQ(lines[1].x, 1150);
    EXPECT_FLOAT_EQ(lines[1].x2, 2150);
}

TEST_F(PicturesAndShapes, PenAndFillComeFromTheRecordAndAWidthBelowOneDrawsOne)
{
    ShapeParameters s = corners(1000, 1000, 3000, 2000);
    s.drawWidth = 3;
    s.drawStyle = 1;
    s.drawMode = 7;
    s.fillStyle = 4;
    s.fillColour = 0x00FF00;
    add(shapeRecord(15, s));
    ShapeParameters thin = corners(1000, 3000, 3000, 3000);
    thin.drawWidth = 0;
    // A system colour loses its last digit in its 10-character field.
    thin.fillColour = static_cast<int32_t>(0x80000005u);
    add(shapeRecord(16, thin));
    render();

    const auto boxes = page.callsOf("box");
    ASSERT_EQ(boxes.size(), 1u);
    // The outline takes its colour from the record's fill colour, so both expectations name the
    // same value.
    EXPECT_EQ(boxes[0].colour, 0x00FF00);
    EXPECT_EQ(boxes[0].drawWidth, 3);
    EXPECT_EQ(boxes[0].drawStyle, 1);
    EXPECT_EQ(boxes[0].drawMode, 7);
    EXPECT_EQ(boxes[0].fillStyle, 4);
    EXPECT_EQ(boxes[0].fillColour, 0x00FF00);
    const auto lines = page.callsOf("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].drawWidth, 1);
    EXPECT_EQ(lines[0].colour, 0);
}

TEST_F(PicturesAndShapes, InnerTextsAreCenteredInTheirShapeOrStartAtItsLeftOrCenter)
{
    ShapeParameters narrow = corners(1000, 1000, 3000, 2000);
    narrow.innerText = QStringLiteral("Sum");
    // At 12 points a character is 120 wide, so "Sum" takes 360 of the box's 2000 and starts at
    // 1820.
    add(shapeRecord(15, narrow));
    ShapeParameters wide = corners(1000, 3000, 3000, 4000);
    // 23 characters need 2760 twips, more than the box's 2000; the text then starts at the left
    // edge instead of at a negative offset from it.
    wide.innerText = QStringLiteral("a very long text inside");
    add(shapeRecord(15, wide));
    ShapeParameters ring = corners(6000, 6000, 0, 0);
    ring.radius = 500;
    ring.innerText = QStringLiteral("ab");
    add(shapeRecord(17, ring));
    ShapeParameters small = ring;
    // The circle is 1000 across. "ab" with 240 fits and starts at 5500 + 380 = 5880, while these
    // 11 characters need 1320 and start at the centre, 6000, not at the left edge as in a box.
    small.innerText = QStringLiteral("abcdefghijk");
    add(shapeRecord(17, small));
    render();

    const auto texts = prints();
    ASSERT_EQ(texts.size(), 4u);
    // Line height at 12 points: 288.
    EXPECT_FLOAT_EQ(texts[0].x, 1000 + (2000 - 360) / 2.0f);
    EXPECT_FLOAT_EQ(texts[0].y, 1500 - 144);
    EXPECT_FLOAT_EQ(texts[1].x, 1000);
    EXPECT_FLOAT_EQ(texts[2].x, 6000 - 500 + (1000 - 240) / 2.0f);
    EXPECT_FLOAT_EQ(texts[2].y, 6000 - 144);
    EXPECT_FLOAT_EQ(texts[3].x, 6000);
}

TEST_F(PicturesAndShapes, ACircleWithoutAspectIsFullAndAnEllipseKeepsItsAnglesAtEveryZoom)
{
    ShapeParameters full = corners(3000, 3000, 0, 0);
    full.radius = 800;
    // The angles are set on purpose although no aspect is: the first circle must ignore them and
    // be drawn with angles 0 and aspect 1.
    full.startAngle = 1;
    full.endAngle = 2;
    full.circleColour = 0x00FF0000;
    add(shapeRecord(17, full));
    ShapeParameters arc = full;
    // The aspect is the only difference from the first record, and it is what brings the angles
    // into effect.
    arc.aspect = 0.5f;
    add(shapeRecord(17, arc));
    render(0.5);

    const auto circles = page.callsOf("circle");
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_FLOAT_EQ(circles[0].x, 1500);
    EXPECT_FLOAT_EQ(circles[0].y, 1500);
    EXPECT_FLOAT_EQ(circles[0].radius, 400);
    EXPECT_EQ(circles[0].colour, 0x00FF0000);
    EXPECT_FLOAT_EQ(circles[0].start, 0);
    EXPECT_FLOAT_EQ(circles[0].end, 0);
    EXPECT_FLOAT_EQ(circles[0].aspect, 1);
    // The zoom halves the centre and the radius, 800 to 400, but must not touch the angles or the
    // aspect, which are not lengths.
    EXPECT_FLOAT_EQ(circles[1].radius, 400);
    EXPECT_FLOAT_EQ(circles[1].start, 1);
    EXPECT_FLOAT_EQ(circles[1].end, 2);
    EXPECT_FLOAT_EQ(circles[1].aspect, 0.5f);
}

} // namespace
} // namespace Pavo::Internal::test
