// The Qt page canvas with real fonts: names served by the font database or
// the substitution table, refused names, sizes and colours, and metrics that
// scale with the size.

#include "../../platform/qt/QtPageCanvas.h"

#include <gtest/gtest.h>

namespace Pavo::Internal {
namespace {

TEST(QtPageCanvas, KnownNamesAndTheirSubstitutesAreLegalOthersAreRefused)
{
    QtPageCanvas canvas;
    for (const char* name : {"Liberation Sans", "Arial", "times new roman", "Courier New", "MS Sans Serif",
                             "Ms Sans Serif"}) {
        EXPECT_NO_THROW(canvas.setFontName(QString::fromLatin1(name))) << name;
        EXPECT_EQ(canvas.fontName(), QString::fromLatin1(name));
    }
    EXPECT_THROW(canvas.setFontName(QStringLiteral("No Such Font 4711")), SurfaceError);
    EXPECT_THROW(canvas.setFontName(QString()), SurfaceError);
    EXPECT_EQ(canvas.fontName(), QStringLiteral("Ms Sans Serif"));
}

TEST(QtPageCanvas, SizesOutsideOneTo2048PointsAndIllegalColoursAreRefused)
{
    QtPageCanvas canvas;
    canvas.setFontSize(10);
    for (const float bad : {0.0f, 0.99f, -5.0f, 2049.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(canvas.setFontSize(bad), SurfaceError) << bad;
    EXPECT_FLOAT_EQ(canvas.fontSize(), 10);
    EXPECT_NO_THROW(canvas.setFontSize(1));
    EXPECT_NO_THROW(canvas.setFontSize(2048));

    EXPECT_NO_THROW(canvas.setForeColor(0xFFFFFF));
    EXPECT_NO_THROW(canvas.setForeColor(static_cast<int32_t>(0x80000005u))); // window background
    EXPECT_THROW(canvas.setForeColor(0x01000000), SurfaceError);
    EXPECT_THROW(canvas.setForeColor(-1), SurfaceError);
    EXPECT_THROW(canvas.setForeColor(static_cast<int32_t>(0x80000100u)), SurfaceError);
    EXPECT_EQ(canvas.foreColor(), static_cast<int32_t>(0x80000005u));
}

TEST(QtPageCanvas, MetricsAreTwipsAndScaleLinearlyWithTheSize)
{
    QtPageCanvas canvas;
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontSize(10);
    const float w10 = canvas.textWidth(QStringLiteral("Balance sheet 2026"));
    const float h10 = canvas.textHeight(QStringLiteral("x"));
    canvas.setFontSize(20);
    const float w20 = canvas.textWidth(QStringLiteral("Balance sheet 2026"));
    EXPECT_NEAR(w20, 2 * w10, w10 * 0.01f);
    EXPECT_NEAR(canvas.textHeight(QStringLiteral("x")), 2 * h10, h10 * 0.02f);
    // A 10-point line is a little more than 200 twips.
    EXPECT_GT(h10, 200);
    EXPECT_LT(h10, 260);
    EXPECT_FLOAT_EQ(canvas.textHeight(QStringLiteral("a\nb\nc")), 3 * canvas.textHeight(QStringLiteral("a")));
}

TEST(QtPageCanvas, PrintMovesXByTheWidthAndNewLineByOneLine)
{
    QtPageCanvas canvas;
    canvas.setFontSize(12);
    canvas.setCurrentX(100);
    canvas.setCurrentY(500);
    const float w = canvas.textWidth(QStringLiteral("Total"));
    canvas.print(QStringLiteral("Total"));
    EXPECT_FLOAT_EQ(canvas.currentX(), 100 + w);
    EXPECT_FLOAT_EQ(canvas.currentY(), 500);
    canvas.newLine();
    EXPECT_FLOAT_EQ(canvas.currentX(), 0);
    EXPECT_FLOAT_EQ(canvas.currentY(), 500 + canvas.textHeight(QStringLiteral("x")));
    canvas.clear();
    EXPECT_FLOAT_EQ(canvas.currentY(), 0);
}

} // namespace
} // namespace Pavo::Internal
