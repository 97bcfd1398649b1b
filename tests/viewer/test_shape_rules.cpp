// How a replayed shape takes its pen (on the preview page and on paper) and
// its place by its alignment.

#include "../support/StyledBox.h"
#include "../support/TestSurface.h"

#include "../../control/viewer/ShapeRules.h"

#include <gtest/gtest.h>

namespace Pavo::Internal::test {
namespace {

TEST(ShapePen, WidthBelowOneIsRaisedOnTheSurfaceAndInTheShape)
{
    TestSurface preview;
    ShapeParameters s = styledBox(0, 0);
    s.drawWidth = 0;
    s.drawStyle = 2;
    s.drawMode = 7;
    applyPreviewPen(s, preview, 1);
    EXPECT_EQ(s.drawWidth, 1);
    EXPECT_EQ(preview.drawWidth(), 1);
    EXPECT_EQ(preview.drawStyle(), 2);
    EXPECT_EQ(preview.drawMode(), 7);
    EXPECT_EQ(preview.fillStyle(), 5);
    EXPECT_EQ(preview.fillColour(), 255);
}

TEST(ShapePen, AMagnifiedPageMagnifiesTheWidthButKeepsADashedHairlineDashed)
{
    struct Case {
        int16_t width;
        int16_t style;
        float magnification;
        int expected;
    };
    const Case cases[] = {
        {3, 0, 1, 3},    // a page that is not magnified keeps the pixels
        {3, 0, 2, 6},
        {3, 0, 0.5f, 2}, // 1.5 rounds to even
        {3, 0, 1.5f, 4}, // 4.5 rounds to even
        {1, 0, 0.2f, 1}, // never below one pixel
        {0, 0, 2, 2},    // raised to one, then magnified
        {1, 6, 2, 2},    // inside solid is not dashed
        {1, 1, 2, 1},    // a dashed hairline stays dashed
        {1, 4, 2, 1},
        {2, 1, 2, 4},    // wider than one pixel it was solid already
    };
    for (const Case& k : cases) {
        TestSurface preview;
        ShapeParameters s = styledBox(0, 0);
        s.drawWidth = k.width;
        s.drawStyle = k.style;
        applyPreviewPen(s, preview, k.magnification);
        EXPECT_EQ(preview.drawWidth(), k.expected) << k.width << " style " << k.style << " at " << k.magnification;
        EXPECT_EQ(preview.drawStyle(), k.style);
    }
}

TEST(ShapePen, PrinterWidthLooksAsThickAsOnTheScreen)
{
    struct Case {
        int16_t width;
        float printerTwipsPerPixel;
        int expected;
    };
    const Case cases[] = {
        {2, 2.4f, 12}, // 600 DPI: 12.5 rounds to even
        {3, 2.4f, 19}, // 18.75
        {1, 60, 1},    // a printer coarser than the screen still draws one pixel
        {0, 15, 1},
    };
    for (const Case& k : cases) {
        TestSurface printer;
        ShapeParameters s = styledBox(0, 0);
        s.drawWidth = k.width;
        applyPrinterPen(s, printer, 15, k.printerTwipsPerPixel);
        EXPECT_EQ(printer.drawWidth(), k.expected) << k.width << " at " << k.printerTwipsPerPixel;
    }
}

TEST(ShapePlacement, ShapesMoveHorizontallyByTheirAlignment)
{
    constexpr float W = 11150;
    constexpr float L = 850;
    constexpr float R = 850;
    constexpr auto kBox = Kind::Box;
    constexpr auto kCircle = Kind::Circle;
    struct Case {
        const char* what;
        Kind kind;
        int16_t align;
        PlacementTarget target;
        float x1;
        float x2;
    };
    // The box is 2000 wide (1000 to 3000), the circle has radius 250 and a
    // stale x2 of 3000.
    const Case cases[] = {
        {"box right", kBox, 1, PlacementTarget::PreviewPage, 8300, 10300},
        {"box centre", kBox, 2, PlacementTarget::OutputSurface, 850 + (11150 - 1700 - 2000) / 2.0f,
         850 + (11150 - 1700 - 2000) / 2.0f + 2000},
        {"box left", kBox, 3, PlacementTarget::PreviewPage, 850, 2850},
        {"box none", kBox, 0, PlacementTarget::PreviewPage, 1000, 3000},
        {"box other", kBox, 7, PlacementTarget::OutputSurface, 1000, 3000},
        {"circle right", kCircle, 1, PlacementTarget::PreviewPage, 10300 - 250, 10300},
        {"circle centre on the page", kCircle, 2, PlacementTarget::PreviewPage, 850 + 250 + (9450 - 500) / 2.0f,
         850 + 250 + (9450 - 500) / 2.0f + 2500},
        {"circle centre on paper", kCircle, 2, PlacementTarget::OutputSurface, 850 + 250 + (9450 - 500) / 2.0f, 3000},
        {"circle left", kCircle, 3, PlacementTarget::OutputSurface, 1100, 500},
    };
    for (const Case& k : cases) {
        ShapeParameters s = styledBox(1000, 3000);
        placeShape(s, k.kind, static_cast<AlignMode>(k.align), W, L, R, k.target);
        EXPECT_FLOAT_EQ(s.x1, k.x1) << k.what;
        EXPECT_FLOAT_EQ(s.x2, k.x2) << k.what;
        EXPECT_FLOAT_EQ(s.y1, 400) << k.what;
        EXPECT_FLOAT_EQ(s.y2, 800) << k.what;
    }
}

} // namespace
} // namespace Pavo::Internal::test
