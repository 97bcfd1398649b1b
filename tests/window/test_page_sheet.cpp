// The page as a sheet on the desk of the preview area: its edge and shadow,
// drawn in the desk's colour darkened, where a person sees them (the window
// as the screen holds it) at device pixel ratio 1 and 2, following the page
// as it scrolls; and the page painted once where a frame beside it splits
// what is exposed.

#include "WindowFixture.h"

#include "../../control/window/PageDesk.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

namespace Pavo::Internal::test {
namespace {

using window::PageDesk;

const QColor kDesk(247, 252, 201);   // PartColours entry 0 of a new file

// The one-page job shown at `zoom` with every zoom option on, so that the
// page is smaller than the preview area below 100 %.
class SheetOnDesk : public WindowFixture {
protected:
    PavoPP1LTR& shownAt(Pavo::ZoomType zoom)
    {
        PavoPP1LTR& c = finishedJob();
        everyZoomOptionOn();
        c.setZoom(zoom);
        c.show();
        QApplication::processEvents();
        return c;
    }

    // The page canvas and the desk it lies on, in the window's pixels.
    QRect pageArea() const { return placeOf(*child("p1_0")); }
    QRect deskArea() const { return placeOf(*child("pageViewport")); }
    QRect placeOf(const QWidget& w) const { return QRect(w.mapTo(control.get(), QPoint(0, 0)), w.size()); }
};

class PageSheet : public SheetOnDesk, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        SheetOnDesk::SetUp();
        ratio = GetParam();
    }

    // The window as drawn onto an image at the ratio, every widget fresh.
    QImage drawn() const
    {
        QImage image(control->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        control->render(&image);
        return image;
    }

    // The device pixels of the logical pixel at `at` all have `colour`.
    void expectLogicalPixel(const QImage& image, QPoint at, const QColor& colour, const char* what) const
    {
        for (int dy = 0; dy < ratio; ++dy)
            for (int dx = 0; dx < ratio; ++dx)
                EXPECT_EQ(image.pixelColor(at.x() * ratio + dx, at.y() * ratio + dy), colour)
                    << what << " at " << at.x() << "," << at.y();
    }

    int ratio = 1;
};

// The window as the screen holds it: what each paint left there, at the
// offscreen screen's ratio 1.
using PageOnScreen = SheetOnDesk;

TEST_P(PageSheet, ThePageHasACrispEdgeAndASoftShadowInTheDesksColourDarkened)
{
    // At 50 % the whole width of the page is seen.
    PavoPP1LTR& c = shownAt(Pavo::Z03_50percent);
    const QRect page = pageArea();
    const QRect desk = deskArea();
    ASSERT_LT(page.right() + PageDesk::kShadowWidth + 2, desk.right()) << "the page's right side is seen";
    const int y = page.top() + page.height() / 4;
    const QImage image = drawn();
    const QColor edge = image.pixelColor((page.right() + 1) * ratio, y * ratio);
    EXPECT_LT(qGray(edge.rgb()), qGray(kDesk.rgb()) - 60) << "the edge is the desk darkened";
    // One logical pixel wide, each of its device pixels the same colour,
    // the page's own pixels beside it untouched.
    expectLogicalPixel(image, {page.right() + 1, y}, edge, "edge");
    expectLogicalPixel(image, {page.right(), y}, kDesk, "page");
    // The shadow fades from the edge out to the desk's own colour.
    const QColor nearShadow = image.pixelColor((page.right() + 2) * ratio, y * ratio);
    const QColor farShadow = image.pixelColor((page.right() + PageDesk::kShadowWidth - 1) * ratio, y * ratio);
    EXPECT_LT(qGray(edge.rgb()), qGray(nearShadow.rgb()));
    EXPECT_LT(qGray(nearShadow.rgb()), qGray(farShadow.rgb()));
    EXPECT_LT(qGray(farShadow.rgb()), qGray(kDesk.rgb()));
    expectLogicalPixel(image, {page.right() + PageDesk::kShadowWidth + 2, y}, kDesk, "desk");

    // A desk of another colour darkens that colour.
    c.setBackColor(0x00FFFFFF);
    QApplication::processEvents();
    const QColor onWhite = drawn().pixelColor((page.right() + 1) * ratio, y * ratio);
    EXPECT_EQ(onWhite.red(), onWhite.blue()) << "grey on a white desk";
    EXPECT_LT(onWhite.red(), 160);
}

TEST_F(PageOnScreen, TheEdgeFollowsThePageAsCtrlWheelZoomsItOutAndIn)
{
    shownAt(Pavo::Z05_70percent);
    QWidget* page = child("p1_0");

    // What the screen holds, painted step by step as the page changed, not
    // drawn afresh.
    const auto onScreen = [&] {
        QApplication::processEvents();
        return control->screen()->grabWindow(control->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto ctrlWheel = [&](int angle) {
        QWheelEvent turn(QPointF(10, 10), page->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, angle),
                         Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &turn);
    };
    const int deskRight = deskArea().right();
    // Four steps out to 30 % and four back in to 70 %.
    for (const int angle : {-120, -120, -120, -120, 120, 120, 120, 120, 0}) {
        SCOPED_TRACE(child<QComboBox>("cboZoom")->currentText().toStdString());
        const QImage image = onScreen();
        const QRect now = pageArea();
        const int y = now.top() + 20;
        ASSERT_LT(now.right() + PageDesk::kShadowWidth + 2, deskRight);
        EXPECT_LT(qGray(image.pixel(now.right() + 1, y)), qGray(kDesk.rgb()) - 60) << "the edge at " << now.right() + 1;
        // Right of the shadow the desk shows alone: no edge is left where
        // the page ended before.
        for (int x = now.right() + PageDesk::kShadowWidth + 1; x <= deskRight; ++x)
            ASSERT_EQ(image.pixelColor(x, y), kDesk) << "column " << x << ", the page ending at " << now.right();
        if (angle != 0)
            ctrlWheel(angle);
    }
    EXPECT_EQ(child<QComboBox>("cboZoom")->currentIndex(), 5);
}

// A column of short texts down the left of the page, one crossing every
// height, so that one of them crosses the top of a frame beside it.
PavoPP1LTR& columnOfTexts(PavoPP1LTR& c)
{
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(10);
    for (float y = 1000; y < 6000; y += 150) {
        c.setCurrentX(0);
        c.setCurrentY(y);
        c.printText(QStringLiteral("Wg"), Pavo::A1_StayWhereYouAre);
    }
    c.printLastPage();
    return c;
}

TEST_P(PageSheet, TextBesideAnOpenFrameIsPaintedOnceAsWithNoFrame)
{
    PavoPP1LTR& c = columnOfTexts(started());
    c.show();
    QApplication::processEvents();
    const auto onScreen = [&] { return drawn(); };
    const QImage alone = onScreen();
    child<QAbstractButton>("cmd_6")->click();
    QWidget* frame = child("fraSearch");
    ASSERT_TRUE(frame->isVisible());
    const QImage beside = onScreen();

    // Left of the frame, from above its top to below its bottom.
    const QRect page = pageArea();
    const QRect around(page.left(), frame->y() - 40, frame->x() - page.left(), frame->height() + 80);
    int inked = 0;
    int differing = 0;
    for (int y = around.top() * ratio; y <= around.bottom() * ratio; ++y) {
        for (int x = around.left() * ratio; x <= around.right() * ratio; ++x) {
            inked += qGray(alone.pixel(x, y)) < 128 ? 1 : 0;
            differing += alone.pixel(x, y) != beside.pixel(x, y) ? 1 : 0;
        }
    }
    ASSERT_GT(inked, 0) << "the texts stand beside the frame";
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, PageSheet, ::testing::Values(1, 2));


} // namespace
} // namespace Pavo::Internal::test
