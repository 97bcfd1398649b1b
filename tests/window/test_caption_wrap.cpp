// Toolbar captions that do not fit their button wrap onto further lines at
// their spaces, as a graphical button's do, on every screen width, instead
// of being cut at both ends; the caption the host set stays the button's
// text.

#include "WindowFixture.h"

#include "../../control/window/CaptionButton.h"

#include <QFontMetrics>
#include <QImage>

namespace Pavo::Internal::test {
namespace {

using window::CaptionButton;
using window::wrappedCaption;

struct Wrap {
    const char* caption;
    int width;          // pixels
    const char* lines;  // joined by "|"
};

TEST(WrappedCaption, BreaksAtSpacesIntoLinesThatFitTheWidth)
{
    // A fixed-pitch font: every character is as wide as "x".
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(10);
    const QFontMetrics metrics(font);
    const int x = metrics.horizontalAdvance(QLatin1Char('x'));
    const Wrap cases[] = {
        {"Continue Search F3", 18 * x, "Continue Search F3"},
        {"Continue Search F3", 15 * x, "Continue Search|F3"},
        {"Continue Search F3", 9 * x, "Continue|Search F3"},
        {"Continue Search F3", 6 * x, "Continue|Search|F3"},
        // A word wider than the button stands alone; a caption without a
        // space is left to the button as it is.
        {"Search F3", 3 * x, "Search|F3"},
        {"Unbreakable", 4 * x, "Unbreakable"},
        {"two  spaces", 6 * x, "two|spaces"},
        {"", 4 * x, ""},
    };
    for (const Wrap& c : cases) {
        SCOPED_TRACE(c.caption);
        SCOPED_TRACE(c.width / x);
        EXPECT_EQ(wrappedCaption(QString::fromLatin1(c.caption), metrics, c.width),
                  QString::fromLatin1(c.lines).replace(QLatin1Char('|'), QLatin1Char('\n')));
    }
}

class CaptionWrap : public WindowFixture, public ::testing::WithParamInterface<int> {
protected:
    CaptionButton& button(int index) const
    {
        return *child<CaptionButton>(QStringLiteral("cmd_%1").arg(index).toLatin1().constData());
    }
};

// Columns of the button's face, inside its frame, that hold ink darker than
// its caption's surroundings.
std::pair<int, int> inkedColumns(const QImage& image, int frame)
{
    int first = image.width();
    int last = -1;
    for (int y = frame; y < image.height() - frame; ++y)
        for (int x = frame; x < image.width() - frame; ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST_P(CaptionWrap, EveryCaptionFitsItsButtonAndTheLongOneWrapsWhereItMust)
{
    const int screenWidth = GetParam();
    make(static_cast<float>(screenWidth), 768).StartPavoPrintPreview();
    for (int i = 0; i < 8; ++i) {
        CaptionButton& b = button(i);
        SCOPED_TRACE(b.text().toStdString());
        const QString painted = wrappedCaption(b.text(), b.fontMetrics(), b.captionWidth());
        for (const QString& line : painted.split(QLatin1Char('\n')))
            EXPECT_LE(b.fontMetrics().horizontalAdvance(line), b.captionWidth()) << line.toStdString();
        EXPECT_LE(painted.count(QLatin1Char('\n')), 1) << "at most two lines";
    }
    // "Continue Search F3" needs two lines on a 640 and a 1024 px screen,
    // one on a 1920 px screen.
    CaptionButton& longest = button(7);
    EXPECT_EQ(longest.text(), QStringLiteral("Continue Search F3"));
    const bool wraps = wrappedCaption(longest.text(), longest.fontMetrics(), longest.captionWidth())
                           .contains(QLatin1Char('\n'));
    EXPECT_EQ(wraps, screenWidth < 1920);
}

TEST_P(CaptionWrap, TheLongCaptionIsPaintedClearOfTheButtonsEdgesAtRatioOneAndTwo)
{
    const int screenWidth = GetParam();
    make(static_cast<float>(screenWidth), 768).StartPavoPrintPreview();
    CaptionButton& b = button(7);
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        QImage image(b.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        b.render(&image);
        // The frame and a pixel beside it are left out; what the caption
        // inks stands clear of both edges.
        const int frame = 3 * ratio;
        const auto [first, last] = inkedColumns(image, frame);
        ASSERT_GE(last, first) << "the caption is painted";
        EXPECT_GT(first, frame);
        EXPECT_LT(last, image.width() - 1 - frame);
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, CaptionWrap, ::testing::Values(640, 1024, 1920));

using HostCaption = WindowFixture;

TEST_F(HostCaption, AWrappedCaptionIsStillTheCaptionTheHostSet)
{
    PavoPP1LTR& c = started();
    c.fxCaptionButton_Continue_Search_F3(QStringLiteral("Go on searching the job F3"));
    EXPECT_EQ(child<QAbstractButton>("cmd_7")->text(), QStringLiteral("Go on searching the job F3"));
}

} // namespace
} // namespace Pavo::Internal::test
