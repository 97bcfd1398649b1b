// A small recorded job drawn on the real preview page (a QImage at 15 twips
// per pixel, Liberation fonts, a PNG decoded by Qt), checked where a rule is
// visible in the pixels: right-aligned text ends at the right margin, a
// bottom-aligned picture ends at the bottom margin, at 100 %, at 50 % and
// on a magnified page at 50 and 200 %.

#include "RendererFixture.h"

#include "../../control/recording/Windows1252.h"
#include "../../platform/qt/QtFontState.h"
#include "../../platform/qt/QtImageSurface.h"
#include "../../platform/qt/QtPageCanvas.h"
#include "../../platform/qt/QtPictureLoader.h"

#include <algorithm>
#include <cmath>

namespace Pavo::Internal::test {
namespace {

constexpr float kTwipsPerPixel = 15;

// Rows [y0, y1) of the image: the rightmost column darker than mid grey.
int rightmostInk(const QImage& image, int y0, int y1)
{
    int found = -1;
    for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                found = std::max(found, x);
    return found;
}

// The bounding box of the pixels of one colour, or an empty rectangle.
QRect boundsOf(const QImage& image, const QColor& colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

class RenderOnQtImage : public RendererFixture {
protected:
    void SetUp() override
    {
        RendererFixture::SetUp();
        // A 30 x 20 pixel picture at 96 DPI: 450 x 300 twips.
        QImage blue(30, 20, QImage::Format_RGB32);
        blue.fill(QColor(0, 0, 255));
        picturePath = dir.filePath(QStringLiteral("blue.png"));
        ASSERT_TRUE(blue.save(picturePath));
    }

    void renderOnImage(double zoom)
    {
        endPage();
        view.zoom = zoom;
        applyLayout(qtRenderer.render(view), view, geometry, job);
    }

    QtImageSurface image{kTwipsPerPixel, 1.0};
    QtPictureLoader loader;
    PreviewPage qtRenderer{image, files, job, geometry, loader};
    QString picturePath;
};

TEST_F(RenderOnQtImage, RightAlignedTextEndsAtTheRightMarginAndABottomPictureAtTheBottomMargin)
{
    PrintItemRecord amount = textRecord("Balance 12,400.00  ", 0, 2000, 1, 1);
    amount.setFontName("Arial");
    amount.fontSize = 12;
    add(amount);
    add(pictureRecord(picturePath, 450, 300, 3, 3));

    // A page that keeps its size at 50 %, and pages magnified with the zoom.
    const struct {
        double zoom;
        bool magnified;
    } cases[] = {{1.0, false}, {0.5, false}, {0.5, true}, {2.0, true}};
    for (const auto& [zoom, magnified] : cases) {
        SCOPED_TRACE(magnified ? "magnified" : "keeps its size");
        view.zoomOptions = ZoomOptions{true, magnified, magnified};
        const double m = magnified ? zoom : 1.0;
        job.startJob();
        job.firstPageNumber = 1;
        job.recordCount = 2;
        renderOnImage(zoom);
        const QImage& page = image.image();
        EXPECT_NEAR(page.width(), 794 * m, 1.0);
        EXPECT_NEAR(page.height(), 1151 * m, 1.0);

        // The text's advance ends at m (11150 - 850) twips; the ink of its
        // last "0" a pixel or two before that.
        const auto textTop = static_cast<int>(2000 * zoom / kTwipsPerPixel);
        const int end = rightmostInk(page, textTop, textTop + 20);
        const double margin = m * (11150 - 850) / kTwipsPerPixel;
        EXPECT_LE(end, margin) << zoom;
        EXPECT_GE(end, margin - 3 * std::max(1.0, zoom)) << zoom;

        // The picture stands on the left margin and ends at the bottom
        // margin line, 17259 - 1984.5 twips down (both times m); zoomed, its
        // sides are multiplied by the square root of the zoom, or by the
        // zoom on a magnified page.
        const QRect picture = boundsOf(page, QColor(0, 0, 255));
        const double bottom = m * (17259 - kBottom) / kTwipsPerPixel;
        const double side = magnified ? zoom : std::sqrt(zoom);
        EXPECT_NEAR(picture.bottom() + 1, bottom, 1.0) << zoom;
        EXPECT_NEAR(picture.left(), m * 850 / kTwipsPerPixel, 1.0) << zoom;
        EXPECT_NEAR(picture.width(), 30 * side, 1.0) << zoom;
        EXPECT_NEAR(picture.height(), 20 * side, 1.0) << zoom;
    }
}

TEST_F(RenderOnQtImage, TextIsDrawnInItsColourAndThePageInItsBackground)
{
    PrintItemRecord green = textRecord("WWWW", 1500, 1500);
    green.foreColor = 0x00008000;
    green.fontSize = 20;
    add(green);
    image.setBackColor(0x00C9FCF7);
    renderOnImage(1.0);
    const QImage& page = image.image();
    EXPECT_EQ(page.pixelColor(5, 5), QColor(0xF7, 0xFC, 0xC9));
    const QRect ink = boundsOf(page, QColor(0, 0x80, 0));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.left(), 100, 2);
    EXPECT_GT(ink.top(), 100);
}

// Every character a record can hold, at the end of a text: the recording
// canvas measures it (TextWidth, and the X the next text starts at) as wide
// as the preview page draws it, and its ink ends within that width. A soft
// hyphen that ends a text shows as a hyphen, so it is as wide as one.
TEST(TextEnds, EveryWindows1252CharacterEndingATextIsMeasuredAsItIsDrawn)
{
    constexpr float kTwipsPerPixel = 10;
    constexpr float kStartX = 500;
    QtPageCanvas canvas;
    QtImageSurface page(kTwipsPerPixel, 1.0);
    page.setSize(8000, 1600);
    QtFontState font;
    for (Surface* s : {static_cast<Surface*>(&canvas), static_cast<Surface*>(&page)}) {
        s->setFontName(QStringLiteral("Arial"));
        s->setFontSize(48);
    }
    font.setName(QStringLiteral("Arial"));
    font.setSize(48);
    const QFontMetricsF metrics(font.font(), &QtFontState::twipDevice());
    for (int byte = 0; byte < 256; ++byte) {
        const QString text = QStringLiteral("co") + fromWindows1252(std::string(1, static_cast<char>(byte)));
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << byte);
        const float measured = canvas.textWidth(text);
        canvas.setCurrentX(kStartX);
        canvas.print(text);
        EXPECT_FLOAT_EQ(canvas.currentX(), kStartX + measured) << "the next text starts where this one is measured to end";
        EXPECT_NEAR(page.textWidth(text), measured, 0.01f);

        page.clear();
        page.setCurrentX(kStartX);
        page.setCurrentY(0);
        page.print(text);
        EXPECT_NEAR(page.currentX(), kStartX + measured, 0.01f);
        // Ink may stand a pixel past the advance (anti-aliasing), and a
        // glyph drawn past its own advance ("_", the circumflex of "\u00CE")
        // as far as it reaches, no more.
        const qreal overhang = std::max(0.0, -metrics.rightBearing(text.back()));
        const int inkEnd = rightmostInk(page.image(), 0, page.image().height()) + 1;
        EXPECT_LE(inkEnd * kTwipsPerPixel, kStartX + measured + overhang + kTwipsPerPixel)
            << "ink ends at " << inkEnd * kTwipsPerPixel << " twips, measured " << kStartX + measured;
    }
}

} // namespace
} // namespace Pavo::Internal::test
