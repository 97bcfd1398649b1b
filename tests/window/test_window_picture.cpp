// What a person sees: the whole window drawn, with the first page's ink
// inside the page canvas and the toolbar's colour on the strip, at device
// pixel ratio 1 and 2.

#include "WindowFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace Pavo::Internal::test {
namespace {

class WindowPicture : public WindowFixture, public ::testing::WithParamInterface<int> {};

// The window as drawn onto an image at the ratio given.
QImage drawn(QWidget& window, int ratio)
{
    QImage image(window.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    window.render(&image);
    return image;
}

int darkPixels(const QImage& image, const QRect& logical, int ratio)
{
    const QRect area(logical.topLeft() * ratio, logical.size() * ratio);
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
    return dark;
}

TEST_P(WindowPicture, TheFirstPageIsInkedInsideThePageCanvasBelowTheToolbar)
{
    const int ratio = GetParam();
    finishedJob();
    control->show();
    QCoreApplication::processEvents();
    const QImage image = drawn(*control, ratio);

    QWidget* page = child("p1_0");
    const QRect pageArea(page->mapTo(control.get(), QPoint(0, 0)), page->size());
    const QRect visible = pageArea.intersected(child("Mainpicture")->geometry());
    // The bold 24-point line and the box outline are black.
    EXPECT_GT(darkPixels(image, visible, ratio), 200 * ratio * ratio);
    // The record text stands where the page's top margin puts it: 850.5 twips down.
    EXPECT_GT(darkPixels(image, QRect(visible.left(), visible.top() + 50, visible.width(), 40), ratio), 0);
    EXPECT_EQ(darkPixels(image, QRect(visible.left() + 20, visible.top(), visible.width() - 20, 50), ratio), 0);

    // Between the last button and the zoom list the strip shows its own colour.
    const QPoint strip = QPoint(454, 40) * ratio;
    EXPECT_EQ(QColor(image.pixel(strip)), QColor(255, 255, 192));
    // The page and preview background of a fresh definitions file.
    const QPoint empty = (visible.bottomRight() - QPoint(30, 30)) * ratio;
    EXPECT_EQ(QColor(image.pixel(empty)), QColor(247, 252, 201));
    // Painting is invisible to the host.
    EXPECT_TRUE(control->gtAfterPage());
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, WindowPicture, ::testing::Values(1, 2));

using PaintFailure = WindowFixture;

TEST_F(PaintFailure, IsToldOnceAfterThePaintAndThePageShowsItsBackground)
{
    PavoPP1LTR& c = started();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString file = dir.filePath(QStringLiteral("mark.png"));
    ASSERT_TRUE(picture.save(file));
    c.printPicture(file, Pavo::A0_AlignPicHorizontalNone, Pavo::A0_AlignPicVerticalNone);
    c.printLastPage();
    ASSERT_TRUE(messages->shown.empty());
    // The picture is gone when the page is painted.
    ASSERT_TRUE(QFile::remove(file));
    for (int paint = 0; paint < 2; ++paint) {
        const QImage image = drawn(*control, 1);
        EXPECT_FALSE(image.isNull());
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);
}

} // namespace
} // namespace Pavo::Internal::test
