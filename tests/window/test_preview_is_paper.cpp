// The preview shows the paper: on every screen width the page canvas is the
// printed page, so a right-aligned text stands where pavo-render's PNG and
// the printed PDF put it; a new definitions file magnifies the page with the
// zoom; and a search hit off to the right is scrolled into view. Through the
// real widgets on the offscreen platform.

#include "WindowFixture.h"

#include "../printing/PdfWords.h"
#include "../support/ToolRun.h"

#include "../../control/viewer/NavigationController.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace Pavo::Internal::test {
namespace {

constexpr double kTwipsPerPixel = 15;
constexpr float kMargin = 850.5f;            // 1.5 cm, a fresh definitions file's left and right margins
constexpr float kPageLogicalWidth = 11150;   // the page without a printer
constexpr float kStartY = 2000;
constexpr float kAmountY = 3000;

// Darker than the page's background of a fresh definitions file, a light
// yellow of gray 244; also the grey edges of a text drawn at 20 %.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 200;
}

// The leftmost and rightmost inked columns of the rows `top` to `bottom`.
std::optional<std::pair<int, int>> inkColumns(const QImage& image, int top, int bottom)
{
    std::optional<std::pair<int, int>> found;
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y))) {
                if (!found)
                    found = std::pair{x, x};
                found->first = std::min(found->first, x);
                found->second = std::max(found->second, x);
            }
    return found;
}

// The inked rows of the whole image, top and bottom.
std::optional<std::pair<int, int>> inkRows(const QImage& image, int fromRow)
{
    std::optional<std::pair<int, int>> found;
    for (int y = fromRow; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y))) {
                if (!found)
                    found = std::pair{y, y};
                found->second = y;
                break;
            }
    return found;
}

class PreviewIsPaper : public WindowFixture {
protected:
    // A page with "Start" at the left margin and an amount ending at the
    // right margin below it, 12 points Arial.
    void recordPage(float screenWidthPixels)
    {
        PavoPP1LTR& c = make(screenWidthPixels, screenWidthPixels * 3 / 4);
        c.StartPavoPrintPreview();
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(12);
        c.setCurrentY(kStartY);
        c.LeftIT(QStringLiteral("Start"), Pavo::A2_JumpToNextLine);
        c.setCurrentY(kAmountY);
        c.RightIT(QStringLiteral("Amount 12,400.00"), Pavo::A2_JumpToNextLine);
        c.printLastPage();
        completeItemFile(c);
    }

    // The whole page canvas as the window paints it.
    QImage windowPage() const
    {
        QWidget* page = child("p1_0");
        QImage image(page->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        page->render(&image);
        return image;
    }

    // From the left end of "Start" to the right end of the amount, twips, on
    // a page drawn at 15 twips a pixel.
    static std::optional<double> spanOnImage(const QImage& page, double zoom = 1)
    {
        const int startTop = static_cast<int>(zoom * kStartY / kTwipsPerPixel);
        const int amountTop = static_cast<int>(zoom * kAmountY / kTwipsPerPixel);
        const auto start = inkColumns(page, startTop, startTop + static_cast<int>(18 * zoom));
        const auto amount = inkColumns(page, amountTop, amountTop + static_cast<int>(18 * zoom));
        if (!start || !amount)
            return std::nullopt;
        return (amount->second + 1 - start->first) * kTwipsPerPixel;
    }
};

TEST_F(PreviewIsPaper, ARightAlignedTextStandsInTheWindowWhereThePngAndThePdfPutItOnEveryScreenWidth)
{
    if (!QFileInfo(kPavoRender).isExecutable())
        GTEST_SKIP() << "pavo-render is not built";
    if (!havePoppler())
        GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    // The ink spans the margins' distance, less a glyph's side bearings.
    const double between = kPageLogicalWidth - 2 * kMargin;
    for (const float screen : {640.0f, 1024.0f, 1920.0f}) {
        SCOPED_TRACE(screen);
        recordPage(screen);
        control->show();
        QCoreApplication::processEvents();

        const QImage window = windowPage();
        EXPECT_EQ(window.width(), 794);   // 11909 twips: the paper's width on every screen
        const std::optional<double> inWindow = spanOnImage(window);
        ASSERT_TRUE(inWindow);
        EXPECT_NEAR(*inWindow, between, 3 * kTwipsPerPixel);

        QTemporaryDir out;
        const ToolRun png = runProgram(kPavoRender, {dir.path(), QStringLiteral("-o"), out.path()});
        ASSERT_EQ(png.status, 0) << png.errors.toStdString();
        const QImage rendered(out.filePath(QStringLiteral("page-1.png")));
        ASSERT_FALSE(rendered.isNull());
        const std::optional<double> inPng = spanOnImage(rendered);
        ASSERT_TRUE(inPng);
        EXPECT_NEAR(*inPng, *inWindow, kTwipsPerPixel);

        const QString pdf = out.filePath(QStringLiteral("job.pdf"));
        const ToolRun printed = runProgram(kPavoRender, {QStringLiteral("--pdf"), pdf, dir.path()});
        ASSERT_EQ(printed.status, 0) << printed.errors.toStdString();
        const std::vector<PdfWord> words = pdfWords(pdf);
        const auto word = [&words](const char* text) {
            return std::find_if(words.begin(), words.end(),
                                [text](const PdfWord& w) { return w.text == QLatin1String(text); });
        };
        const auto start = word("Start");
        const auto amount = word("12,400.00");
        ASSERT_NE(start, words.end());
        ASSERT_NE(amount, words.end());
        // pdftotext's boxes are the glyphs' advances, the window's the ink.
        EXPECT_NEAR((amount->xMax - start->xMin) * 20, *inWindow, 2 * kTwipsPerPixel);

        control.reset();
        ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("pavo.rpt"))));
        ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("pavo.dfn"))));
    }
}

TEST_F(PreviewIsPaper, ANewDefinitionsFileMagnifiesThePageWithTheZoom)
{
    recordPage(1024);
    control->show();
    QCoreApplication::processEvents();
    const QSize at100 = child("p1_0")->size();
    ASSERT_EQ(at100, QSize(794, 1151));

    // Zoom list entries 0, 8 and 18: 20, 100 and 200 %.
    for (const auto& [step, zoom] : {std::pair{0, 0.2}, std::pair{8, 1.0}, std::pair{18, 2.0}}) {
        SCOPED_TRACE(zoom);
        emit child<QComboBox>("cboZoom")->activated(step);
        QCoreApplication::processEvents();
        const QImage page = windowPage();
        EXPECT_NEAR(page.width(), zoom * at100.width(), 1.0);
        EXPECT_NEAR(page.height(), zoom * at100.height(), 1.0);

        // The amount ends at z (W - R), a pixel or two of side bearing
        // before it.
        const int amountTop = static_cast<int>(zoom * kAmountY / kTwipsPerPixel);
        const auto amount = inkColumns(page, amountTop, amountTop + static_cast<int>(18 * zoom));
        ASSERT_TRUE(amount);
        const double rightMargin = zoom * (kPageLogicalWidth - kMargin) / kTwipsPerPixel;
        EXPECT_LE(amount->second, rightMargin);
        EXPECT_GE(amount->second, rightMargin - 3 * std::max(zoom, 1.0));

        // The page number "-1-" is the only ink below the body: on the
        // page-number line at z times its 100 % place (14438.5 twips), well
        // inside the page.
        const int bodyBottom = static_cast<int>(zoom * (kAmountY + 400) / kTwipsPerPixel);
        const auto number = inkRows(page, bodyBottom);
        ASSERT_TRUE(number);
        EXPECT_NEAR(number->first, zoom * 14438.5 / kTwipsPerPixel, 2 + 6 * zoom);
        EXPECT_LT(number->second, page.height() - zoom * 300 / kTwipsPerPixel);
    }
}

TEST_F(PreviewIsPaper, ASearchHitOffToTheRightIsScrolledIntoView)
{
    // On a 640-pixel screen the page at 100 % is wider than the preview
    // area: the amount at the right margin is off to the right.
    recordPage(640);
    control->show();
    QCoreApplication::processEvents();
    auto* across = child<QScrollBar>("HScroll");
    ASSERT_EQ(across->value(), 0);

    NavigationController& nav = window().navigation();
    nav.openSearch();
    nav.setSearchText(QStringLiteral("12,400.00"));
    nav.search();
    QCoreApplication::processEvents();
    EXPECT_GT(across->value(), 0);

    // The magenta hit lies wholly inside what the preview area shows, clear
    // of the vertical scroll bar on its left edge.
    QImage image(control->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    control->render(&image);
    QWidget* area = child("Mainpicture");
    QWidget* downBar = child("VScroll");
    const QRect shown = QRect(area->mapTo(control.get(), QPoint(0, 0)), area->size());
    const QRect bar = QRect(downBar->mapTo(control.get(), QPoint(0, 0)), downBar->size());
    std::optional<QRect> magenta;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.blue() > 200 && c.green() < 80)
                magenta = magenta ? magenta->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
        }
    ASSERT_TRUE(magenta);
    EXPECT_TRUE(shown.contains(*magenta));
    EXPECT_GT(magenta->left(), bar.right());
    EXPECT_GT(magenta->width(), 40);   // the whole amount, not a cut piece of it
}

} // namespace
} // namespace Pavo::Internal::test
