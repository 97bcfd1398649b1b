// The preview page on a QImage with real fonts: image size at the screen's
// twips per pixel and ratio, text that ends where it is measured to end,
// persistent drawing, raster operations, draw and fill styles, circles and
// arcs, system colours and pictures. Pixels are read from the image.

#include "../../platform/qt/QtImageSurface.h"
#include "../../platform/qt/QtPageCanvas.h"
#include "../../platform/qt/QtPicture.h"
#include "../support/TestSurface.h"

#include <QGuiApplication>
#include <QPalette>

#include <vector>

#include <gtest/gtest.h>

namespace Pavo::Internal {
namespace {

constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kBlue = 0xFF0000;
const QColor kRedPixel(255, 0, 0);
const QColor kBluePixel(0, 0, 255);

// 1000 x 1000 twips at 10 twips per pixel: 100 x 100 pixels, white.
struct Page {
    QtImageSurface surface{10.0f, 1.0};
    Page()
    {
        surface.setSize(1000, 1000);
        surface.clear();
    }
    QColor at(int x, int y) { return surface.image().pixelColor(x, y); }
    // Pixels of `colour` in the rectangle of pixels [x0, x1) x [y0, y1).
    int count(const QColor& colour, int x0, int y0, int x1, int y1)
    {
        const QImage& image = surface.image();
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += image.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    }
};

// Rightmost column with ink darker than mid grey in rows [y0, y1), or -1.
int rightmostInk(const QImage& image, int y0, int y1)
{
    int found = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                found = std::max(found, x);
    return found;
}

TEST(QtImageSurface, TheImageHasTheScreensPixelsAndRatio)
{
    QtImageSurface plain(15.0f, 1.0);
    plain.setSize(11909, 17259);
    EXPECT_EQ(plain.image().size(), QSize(794, 1151));
    EXPECT_DOUBLE_EQ(plain.image().devicePixelRatio(), 1.0);

    QtImageSurface sharp(15.0f, 2.0);
    sharp.setSize(1500, 750);
    EXPECT_EQ(sharp.image().size(), QSize(200, 100));
    EXPECT_DOUBLE_EQ(sharp.image().devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.image().pixelColor(10, 10), QColor(Qt::white));
}

TEST(QtImageSurface, TextIsMeasuredAsOnThePageCanvasAndEndsWhereItIsMeasuredToEnd)
{
    for (const double ratio : {1.0, 2.0}) {
        QtImageSurface surface(15.0f, ratio);
        surface.setSize(6000, 1500);
        surface.clear();
        QtPageCanvas canvas;
        for (Surface* s : {static_cast<Surface*>(&surface), static_cast<Surface*>(&canvas)}) {
            s->setFontName(QStringLiteral("Arial"));
            s->setFontSize(20);
            s->setFontBold(true);
        }
        const QString text = QStringLiteral("THE END");
        const float width = surface.textWidth(text);
        EXPECT_FLOAT_EQ(width, canvas.textWidth(text));
        EXPECT_FLOAT_EQ(surface.textHeight(text), canvas.textHeight(text));

        surface.setCurrentX(5500 - width);
        surface.setCurrentY(300);
        surface.print(text);
        EXPECT_FLOAT_EQ(surface.currentX(), 5500);
        EXPECT_FLOAT_EQ(surface.currentY(), 300);
        // "D" ends its ink a little before its advance.
        const int end = rightmostInk(surface.image(), 0, surface.image().height());
        const double expected = 5500 / 15.0 * ratio;
        EXPECT_LE(end, expected) << ratio;
        EXPECT_GE(end, expected - 4 * ratio) << ratio;

        surface.newLine();
        EXPECT_FLOAT_EQ(surface.currentX(), 0);
        EXPECT_FLOAT_EQ(surface.currentY(), 300 + surface.textHeight(text));
    }
}

// A body font between other fonts, then more fonts in a row than the
// surface keeps resolved: each text is measured and drawn in the font it is
// given, never in one that a kept layout held before.
TEST(QtImageSurface, TextsInManyFontsInTurnKeepTheirOwnFontsWidths)
{
    QtImageSurface surface(15.0f, 1.0);
    surface.setSize(12000, 3000);
    surface.clear();
    struct Font {
        QString name;
        float points;
        bool bold;
    };
    std::vector<Font> fonts;
    for (int i = 0; i < 12; ++i) {
        if (i < 7)
            fonts.push_back({QStringLiteral("Arial"), 10, false});
        fonts.push_back({QStringLiteral("Times New Roman"), static_cast<float>(8 + i), i % 2 == 0});
    }
    int n = 0;
    for (const Font& font : fonts) {
        surface.setFontName(font.name);
        surface.setFontSize(font.points);
        surface.setFontBold(font.bold);
        QtFontState expected;
        expected.setName(font.name);
        expected.setSize(font.points);
        expected.setBold(font.bold);
        // Printed without measuring first, then measured and printed.
        for (const QString& text : {QStringLiteral("Total %1").arg(++n), QStringLiteral("12,400.00 CR")}) {
            surface.setCurrentX(100);
            surface.print(text);
            EXPECT_FLOAT_EQ(surface.currentX(), 100 + expected.width(text)) << font.points << " " << text.toStdString();
            EXPECT_FLOAT_EQ(surface.textWidth(text), expected.width(text)) << font.points;
        }
    }
}

TEST(QtImageSurface, OpaqueTextFillsItsCellTransparentTextDoesNot)
{
    Page page;
    page.surface.setFillStyle(0);
    page.surface.setFillColor(kRed);
    page.surface.box(0, 0, 1000, 1000, kRed);
    page.surface.setFontSize(10);
    // The top pixel row of the cell is above every glyph.
    page.surface.setCurrentX(100);
    page.surface.setCurrentY(100);
    page.surface.setFontTransparent(true);
    page.surface.print(QStringLiteral("ab"));
    EXPECT_EQ(page.at(11, 10), kRedPixel);
    page.surface.setCurrentX(100);
    page.surface.setCurrentY(500);
    page.surface.setFontTransparent(false);
    page.surface.print(QStringLiteral("ab"));
    EXPECT_EQ(page.at(11, 50), QColor(Qt::white));
}

TEST(QtImageSurface, AVisibleAreaDrawsTheTextsThatReachItAndPassesTheOthersByTheirWidth)
{
    // Pixels 0..99 across, 40..59 down of the page: twips 400 to 600 down.
    Page page;
    page.surface.setVisibleArea(QRect(0, 40, 100, 20));
    page.surface.setFontSize(10);
    const QString text = QStringLiteral("Wide text");
    const float width = page.surface.textWidth(text);
    const auto inkInArea = [&] { return rightmostInk(page.surface.image(), 0, 20); };

    // Far above the area: nothing drawn, the position still moves on.
    page.surface.setCurrentX(100);
    page.surface.setCurrentY(0);
    page.surface.print(text);
    EXPECT_FLOAT_EQ(page.surface.currentX(), 100 + width);
    EXPECT_EQ(inkInArea(), -1);

    // A cell whose top is above the area and whose glyphs reach into it.
    const float height = page.surface.textHeight(text);
    page.surface.setCurrentX(100);
    page.surface.setCurrentY(400 - height / 2);
    page.surface.print(text);
    EXPECT_GT(inkInArea(), 10);
    EXPECT_FLOAT_EQ(page.surface.currentX(), 100 + width);
}

TEST(QtImageSurface, DrawingPersistsWhenThePageGrowsAndClearPaintsTheBackground)
{
    Page page;
    page.surface.setDrawWidth(3);
    page.surface.line(0, 500, 1000, 500, kBlue);
    page.surface.setSize(2000, 1000);
    EXPECT_EQ(page.surface.image().width(), 200);
    EXPECT_EQ(page.at(50, 50), kBluePixel);
    EXPECT_EQ(page.at(99, 50), kBluePixel);
    EXPECT_EQ(page.at(150, 50), QColor(Qt::white));

    // On a HiDPI page too, pixel for pixel.
    QtImageSurface sharp(10.0f, 2.0);
    sharp.setSize(1000, 1000);
    sharp.setDrawWidth(3);
    sharp.line(0, 500, 1000, 500, kBlue);
    sharp.setSize(1000, 2000);
    EXPECT_EQ(sharp.image().size(), QSize(200, 400));
    EXPECT_EQ(sharp.image().pixelColor(199, 100), kBluePixel);
    EXPECT_EQ(sharp.image().pixelColor(100, 300), QColor(Qt::white));

    page.surface.setBackColor(0x00C9FCF7);
    page.surface.clear();
    EXPECT_EQ(page.at(50, 50), QColor(0xF7, 0xFC, 0xC9));
    EXPECT_FLOAT_EQ(page.surface.currentX(), 0);
}

TEST(QtImageSurface, DrawModesCombineThePenWithThePage)
{
    struct Case {
        int mode;
        QColor onWhite;   // a red line drawn on white
    } cases[] = {
        {13, kRedPixel},
        {1, QColor(Qt::black)},
        {16, QColor(Qt::white)},
        {6, QColor(Qt::black)},
        {4, QColor(0, 255, 255)},      // not copy pen
        {7, QColor(0, 255, 255)},      // xor pen
        {9, kRedPixel},                // mask pen
        {11, QColor(Qt::white)},       // no operation
        {15, QColor(Qt::white)},       // merge pen
    };
    for (const Case& c : cases) {
        Page page;
        page.surface.setDrawWidth(3);
        page.surface.setDrawMode(c.mode);
        page.surface.line(0, 500, 1000, 500, kRed);
        EXPECT_EQ(page.at(50, 50), c.onWhite) << c.mode;
    }

    // Xor twice gives the page back.
    Page page;
    page.surface.setDrawWidth(3);
    page.surface.setDrawMode(7);
    page.surface.line(0, 500, 1000, 500, kRed);
    page.surface.line(0, 500, 1000, 500, kRed);
    EXPECT_EQ(page.at(50, 50), QColor(Qt::white));
}

TEST(QtImageSurface, DrawStylesDashThinLinesHideOrDrawInside)
{
    Page page;
    page.surface.setDrawStyle(1);
    page.surface.line(0, 100, 1000, 100, 0);
    const int dashed = page.count(QColor(Qt::black), 0, 8, 100, 13);
    EXPECT_GT(dashed, 30);
    EXPECT_LT(dashed, 95);

    page.surface.setDrawWidth(2);
    page.surface.line(0, 300, 1000, 300, 0);
    for (int x = 1; x < 99; ++x)
        ASSERT_GT(page.count(QColor(Qt::black), x, 27, x + 1, 33), 0) << "wider lines are solid, column " << x;

    page.surface.setDrawWidth(1);
    page.surface.setDrawStyle(5);
    page.surface.setFillStyle(0);
    page.surface.setFillColor(kRed);
    page.surface.box(100, 500, 400, 800, 0);
    EXPECT_EQ(page.count(QColor(Qt::black), 5, 45, 45, 85), 0) << "an invisible outline";
    EXPECT_EQ(page.at(25, 65), kRedPixel);

    // Inside solid: a 5-pixel outline within the box, none of it outside.
    Page inside;
    inside.surface.setDrawWidth(5);
    inside.surface.setDrawStyle(6);
    inside.surface.box(200, 200, 800, 800, 0);
    EXPECT_EQ(inside.at(19, 50), QColor(Qt::white));
    EXPECT_EQ(inside.at(21, 50), QColor(Qt::black));
    Page centred;
    centred.surface.setDrawWidth(5);
    centred.surface.box(200, 200, 800, 800, 0);
    EXPECT_EQ(centred.at(19, 50), QColor(Qt::black));
}

TEST(QtImageSurface, FillStylesFillBoxesSolidlyWithPatternsOrNotAtAll)
{
    struct Case {
        int style;
        int minRed, maxRed;   // red pixels of the 40 x 40 inside
    } cases[] = {
        {0, 1600, 1600},
        {1, 0, 0},
        {2, 100, 400},   // horizontal lines
        {3, 100, 400},   // vertical lines
        {6, 300, 700},   // cross
        {7, 300, 900},   // diagonal cross
    };
    for (const Case& c : cases) {
        Page page;
        page.surface.setFillStyle(c.style);
        page.surface.setFillColor(kRed);
        page.surface.box(100, 100, 600, 600, 0);
        const int red = page.count(kRedPixel, 15, 15, 55, 55);
        EXPECT_GE(red, c.minRed) << c.style;
        EXPECT_LE(red, c.maxRed) << c.style;
    }
    // Horizontal lines run along rows: a red row is red all along.
    Page page;
    page.surface.setFillStyle(2);
    page.surface.setFillColor(kRed);
    page.surface.box(100, 100, 600, 600, 0);
    int fullRows = 0;
    for (int y = 15; y < 55; ++y)
        fullRows += page.count(kRedPixel, 15, y, 55, y + 1) == 40 ? 1 : 0;
    EXPECT_GE(fullRows, 4);
}

TEST(QtImageSurface, CirclesEllipsesArcsAndPies)
{
    Page full;
    full.surface.setFillStyle(0);
    full.surface.setFillColor(kRed);
    full.surface.circle(500, 500, 300, 0, 0, 0, 1);
    EXPECT_EQ(full.at(50, 50), kRedPixel);
    EXPECT_GT(full.count(QColor(Qt::black), 50, 18, 51, 23), 0);
    EXPECT_EQ(full.at(50, 10), QColor(Qt::white));

    // Aspect 0.5: the radius is the horizontal one, the height half of it.
    Page flat;
    flat.surface.setFillStyle(0);
    flat.surface.setFillColor(kRed);
    flat.surface.circle(500, 500, 400, 0, 0, 0, 0.5f);
    EXPECT_EQ(flat.at(15, 50), kRedPixel);
    EXPECT_EQ(flat.at(50, 35), kRedPixel);
    EXPECT_EQ(flat.at(50, 25), QColor(Qt::white));
    // Aspect 2: the radius is the vertical one.
    Page tall;
    tall.surface.circle(500, 500, 400, 0, 0, 0, 2.0f);
    EXPECT_GT(tall.count(QColor(Qt::black), 0, 49, 100, 51), 0);
    EXPECT_EQ(tall.at(15, 50), QColor(Qt::white));

    // An open arc from 0 to pi / 2 is not filled; the pie of the same
    // angles, given negative, is, and only in its quarter.
    const float quarter = 1.5707964f;
    Page arc;
    arc.surface.setFillStyle(0);
    arc.surface.setFillColor(kRed);
    arc.surface.circle(500, 500, 300, 0, 0.001f, quarter, 1);
    EXPECT_EQ(arc.count(kRedPixel, 0, 0, 100, 100), 0);
    EXPECT_GT(arc.count(QColor(Qt::black), 60, 20, 90, 50), 0);
    EXPECT_EQ(arc.count(QColor(Qt::black), 10, 55, 45, 95), 0);
    Page pie;
    pie.surface.setFillStyle(0);
    pie.surface.setFillColor(kRed);
    pie.surface.circle(500, 500, 300, 0, -0.001f, -quarter, 1);
    EXPECT_EQ(pie.at(60, 40), kRedPixel);
    EXPECT_EQ(pie.at(40, 60), QColor(Qt::white));
}

TEST(QtImageSurface, SystemColoursComeFromThePaletteAndIllegalColoursAreRefused)
{
    Page page;
    page.surface.setDrawWidth(3);
    const auto windowText = static_cast<int32_t>(0x80000008u);
    page.surface.line(0, 500, 1000, 500, windowText);
    EXPECT_EQ(page.at(50, 50), QGuiApplication::palette().color(QPalette::Text));

    EXPECT_THROW(page.surface.setForeColor(0x01000000), SurfaceError);
    EXPECT_THROW(page.surface.setFillColor(-5), SurfaceError);
    EXPECT_THROW(page.surface.line(0, 0, 10, 10, 0x7F000000), SurfaceError);
    // Styles out of range draw as the normal ones.
    page.surface.setDrawMode(0);
    page.surface.setDrawStyle(9);
    page.surface.setFillStyle(-1);
    page.surface.setDrawWidth(-4);
    EXPECT_EQ(page.surface.drawMode(), 13);
    EXPECT_EQ(page.surface.drawStyle(), 0);
    EXPECT_EQ(page.surface.fillStyle(), 1);
    EXPECT_EQ(page.surface.drawWidth(), 1);
}

TEST(QtImageSurface, PicturesAreDrawnAtTheirSizeOrStretched)
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(kRedPixel);
    const QtPicture picture(red, 200, 100);
    Page page;
    page.surface.paintPicture(picture, 100, 100);
    EXPECT_EQ(page.count(kRedPixel, 0, 0, 100, 100), 20 * 10);
    page.surface.paintPicture(picture, 500, 500, 400, 400);
    EXPECT_EQ(page.count(kRedPixel, 50, 50, 100, 100), 40 * 40);

    const test::FixedPicture foreign(200, 100);
    EXPECT_THROW(page.surface.paintPicture(foreign, 0, 0), SurfaceError);
}

} // namespace
} // namespace Pavo::Internal
