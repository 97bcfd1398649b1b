// The print run to a real PDF file through QPrinter, checked with poppler:
// every text item stands where its record and the page geometry put it,
// within one printer pixel, and the sheets are the range and copies asked
// for, collated.
//
// The sheet is 595 x 842 points with margins of 20 points, so the printable
// area is 11100 x 16040 twips starting 400 twips from the sheet's top left;
// the job's margins are 850 left and right, 850 top, 1984.5 bottom.

#include "PdfWords.h"

#include "../support/PreviewJob.h"
#include "../support/ScriptedMessages.h"

#include "../../control/printing/PrintRun.h"
#include "../../control/printing/QualityList.h"
#include "../../control/recording/NumberField.h"
#include "../../control/recording/PackedParameters.h"
#include "../../control/recording/Windows1252.h"
#include "../../platform/qt/QtImageSurface.h"
#include "../../platform/qt/QtPictureLoader.h"
#include "../../platform/qt/widgets/QtPrintTargets.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace Pavo::Internal::test {
namespace {

constexpr double kSheetMargin = 400;   // twips
constexpr float kLeft = 850;
constexpr float kRight = 850;
constexpr float kPrintable = 11900 - 2 * 400;
constexpr int kDpi = 600;
constexpr double kTwipsPerPrinterPixel = 1440.0 / kDpi;
constexpr double kTwipsPerPoint = 20;

SheetLayout testSheet()
{
    return SheetLayout{QSizeF(11900, 16840), QMarginsF(kSheetMargin, kSheetMargin, kSheetMargin, kSheetMargin)};
}

struct Font {
    const char* name;
    float size;
    bool bold = false;
};

PrintItemRecord textItem(const QString& text, float x, float y, const Font& font, int16_t kind, int16_t alignH)
{
    PrintItemRecord r;
    r.setFontName(font.name);
    r.fontSize = font.size;
    r.fontBold = font.bold;
    r.curX = x;
    r.curY = y;
    r.kind = kind;
    r.alignH = alignH;
    r.foreColor = 0x2040C0;
    r.setItemText(toWindows1252(text));
    return r;
}

// A word's expected left and top on the sheet, and right end where the
// check needs it, twips within the printable area.
struct Expected {
    QString word;
    double left;
    double top;
    std::optional<double> right;
};

class PrintToPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!havePoppler())
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
        ASSERT_TRUE(out.isValid());
    }

    // The width of a text as the preview page measures it.
    float previewWidth(const QString& text, const Font& font)
    {
        preview.setFontName(QString::fromLatin1(font.name));
        preview.setFontSize(font.size);
        preview.setFontBold(font.bold);
        return preview.textWidth(text);
    }

    PrintOutcome print(PrintTarget& target, const PrintSettings& settings)
    {
        job.endOpenPage();
        const PrintJobSource source{job.files, job.job, job.geometry, pictures, job.view.zoomOptions,
                                    job.geometry.pageNumberLineY, 15};
        PrintRun run(target, messages);
        return run.run(source, job.view.lastPageIndex, settings, 1.0, QStringLiteral("fidelity"));
    }

    PrintSettings allPages(int copies = 1)
    {
        job.endOpenPage();
        PrintSettings s;
        s.copies = static_cast<int16_t>(copies);
        s.quality = quality::forEntry(5); // "Dpi 600"
        s.firstPageNumber = 1;
        s.fromPage = 1;
        s.toPage = static_cast<int16_t>(job.job.pagesFinished);
        return s;
    }

    // Pages of one word each ("Page1", ...); a page break ends every page
    // but the last, which the job's end ends.
    void recordPages(int count)
    {
        for (int p = 1; p <= count; ++p) {
            job.add(textItem(QStringLiteral("Page%1").arg(p), 1000, 1000 + 200 * p, Font{"Arial", 10}, 2, 0));
            job.endPage();
            if (p < count) {
                job.job.pageEndFlags.resize(static_cast<std::size_t>(job.job.recordCount) + 1, false);
                job.job.pageEndFlags[static_cast<std::size_t>(job.job.recordCount)] = true;
            }
        }
        job.job.pageEndFlags.resize(static_cast<std::size_t>(job.job.recordCount) + 1, false);
    }

    // The page word of every sheet, in order.
    std::vector<QString> sheetWords(const QString& pdf)
    {
        std::vector<QString> sheets(static_cast<std::size_t>(std::max(0, pdfPageCount(pdf))));
        for (const PdfWord& w : pdfWords(pdf))
            sheets[static_cast<std::size_t>(w.page - 1)] += w.text;
        return sheets;
    }

    QString pdfPath(const char* name) const { return out.filePath(QLatin1String(name)); }

    PreviewJob job{PageMargins{kLeft, kRight, 850, 1984.5f}};
    QtPictureLoader pictures;
    QtImageSurface preview{15, 1};
    ScriptedMessages messages;
    QTemporaryDir out;
};

TEST_F(PrintToPdf, EveryTextStandsWhereThePreviewPutsItWithinOnePrinterPixel)
{
    const Font small{"Arial", 8};
    const Font body{"Arial", 10};
    const Font title{"Times New Roman", 14, true};
    const float middle = kLeft + (kPrintable - kLeft - kRight) / 2;
    std::vector<Expected> expected;

    // Free-standing texts, staying on the line and ending it.
    // The second continues the first (negative X): one word on paper.
    job.add(textItem(QStringLiteral("Free"), 1200, 1000, body, 1, 0));
    job.add(textItem(QStringLiteral("continued"), -1, 1000, body, 2, 0));
    expected.push_back({QStringLiteral("Freecontinued"), 1200, 1000,
                        1200 + previewWidth(QStringLiteral("Free"), body) +
                            previewWidth(QStringLiteral("continued"), body)});
    // Right-aligned: the end at the right margin, in three sizes.
    for (const auto& [text, font, y] : {std::tuple{QStringLiteral("Amount"), small, 1400.0f},
                                        std::tuple{QStringLiteral("12,345.67"), body, 1700.0f},
                                        std::tuple{QStringLiteral("Totals"), title, 2000.0f}}) {
        job.add(textItem(text, 0, y, font, 2, 1));
        const double right = kPrintable - kRight;
        expected.push_back({text, right - previewWidth(text, font), y, right});
    }
    // Centred and left-aligned.
    job.add(textItem(QStringLiteral("Centred"), 0, 2400, title, 2, 2));
    expected.push_back({QStringLiteral("Centred"),
                        kLeft + (kPrintable - kLeft - kRight - previewWidth(QStringLiteral("Centred"), title)) / 2,
                        2400, std::nullopt});
    job.add(textItem(QStringLiteral("Left"), 3000, 2800, small, 2, 3));
    expected.push_back({QStringLiteral("Left"), kLeft, 2800, std::nullopt});
    // Between two points (kind 3), centred between x1 and x2.
    {
        const QString between = QStringLiteral("Between");
        PrintItemRecord r = textItem(QString(), 0, 3200, body, 3, 0);
        r.setItemText(packed::writeBoxedText(toWindows1252(between).append(100 - between.size(), ' '),
                                             numberField(2000, 10) + numberField(6000, 10) + numberField(0, 10) +
                                                 numberField(0, 10)));
        job.add(r);
        expected.push_back({between, 2000 + (4000 - previewWidth(between, body)) / 2, 3200, std::nullopt});
    }
    // A mixed-language line of two pieces in two fonts, centred as a whole.
    {
        const float first = previewWidth(QStringLiteral("Mixed"), body);
        const float second = previewWidth(QStringLiteral("line"), title);
        job.add(textItem(QStringLiteral("Mixed"), 0, 3600, body, 1, 6));
        job.add(textItem(QStringLiteral("line"), 0, 3600, title, 2, 6));
        const double start = middle - (first + second) / 2;
        expected.push_back({QStringLiteral("Mixed"), start, 3600, std::nullopt});
        expected.push_back({QStringLiteral("line"), start + first, 3600, start + first + second});
    }

    QtPdfFileTarget target(pdfPath("fidelity.pdf"), testSheet());
    const PrintOutcome outcome = print(target, allPages());
    ASSERT_TRUE(outcome.printed) << outcome.problem.toStdString();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(pdfPageCount(pdfPath("fidelity.pdf")), 1);

    const std::vector<PdfWord> words = pdfWords(pdfPath("fidelity.pdf"));
    for (const Expected& e : expected) {
        const auto found = std::find_if(words.begin(), words.end(), [&e](const PdfWord& w) { return w.text == e.word; });
        ASSERT_NE(found, words.end()) << "no word " << e.word.toStdString();
        SCOPED_TRACE(e.word.toStdString());
        EXPECT_NEAR(found->xMin * kTwipsPerPoint - kSheetMargin, e.left, kTwipsPerPrinterPixel);
        if (e.right) {
            EXPECT_NEAR(found->xMax * kTwipsPerPoint - kSheetMargin, *e.right, kTwipsPerPrinterPixel);
        }
        EXPECT_NEAR(found->yMin * kTwipsPerPoint - kSheetMargin, e.top, kTwipsPerPrinterPixel);
    }
}

TEST_F(PrintToPdf, PageRangesAndCopiesComeOutCollatedEachCopyOnFreshSheets)
{
    recordPages(5);
    struct Case {
        int from;
        int to;
        int copies;
        std::vector<QString> sheets;
    };
    const QString p1 = QStringLiteral("Page1"), p2 = QStringLiteral("Page2"), p3 = QStringLiteral("Page3"),
                  p4 = QStringLiteral("Page4"), p5 = QStringLiteral("Page5");
    const std::vector<Case> cases = {
        {2, 3, 3, {p2, p3, p2, p3, p2, p3}},
        {1, 5, 1, {p1, p2, p3, p4, p5}},
        // The last page ends with the job, not with a page break: the next
        // copy still starts on a sheet of its own.
        {4, 5, 2, {p4, p5, p4, p5}},
        {3, 3, 2, {p3, p3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pages " << c.from << "-" << c.to << " x" << c.copies);
        PrintSettings settings = allPages(c.copies);
        settings.fromPage = static_cast<int16_t>(c.from);
        settings.toPage = static_cast<int16_t>(c.to);
        const QString pdf = pdfPath("range.pdf");
        QtPdfFileTarget target(pdf, testSheet());
        const PrintOutcome outcome = print(target, settings);
        ASSERT_TRUE(outcome.printed) << outcome.problem.toStdString();
        EXPECT_EQ(outcome.sheets, static_cast<int>(c.sheets.size()));
        EXPECT_EQ(sheetWords(pdf), c.sheets);
    }
}

TEST_F(PrintToPdf, WithoutPreviewPrintsTheWholeJobOnce)
{
    recordPages(3);
    job.job.firstPageNumber = 7;
    const QString pdf = pdfPath("all.pdf");
    QtPdfFileTarget target(pdf, testSheet());
    ASSERT_TRUE(print(target, PrintSettings::withoutPreview(job.view.lastPageIndex, target.colourMode())).printed);
    EXPECT_EQ(sheetWords(pdf), (std::vector<QString>{QStringLiteral("Page1"), QStringLiteral("Page2"),
                                                     QStringLiteral("Page3")}));
}

TEST_F(PrintToPdf, AtThePreviewsZoomPositionsAndSizesFollowIt)
{
    const Font body{"Arial", 10};
    job.add(textItem(QStringLiteral("Zoomed"), 2000, 3000, body, 2, 0));
    PrintSettings settings = allPages();
    settings.zoomDefined = true;
    const QString pdf = pdfPath("zoom.pdf");
    QtPdfFileTarget target(pdf, testSheet());
    job.endOpenPage();
    const PrintJobSource source{job.files, job.job, job.geometry, pictures, job.view.zoomOptions,
                                job.geometry.pageNumberLineY, 15};
    ASSERT_TRUE(PrintRun(target, messages).run(source, 0, settings, 0.5, QStringLiteral("zoom")).printed);
    const auto words = pdfWords(pdf);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_NEAR(words[0].xMin * kTwipsPerPoint - kSheetMargin, 1000, kTwipsPerPrinterPixel);
    EXPECT_NEAR(words[0].yMin * kTwipsPerPoint - kSheetMargin, 1500, kTwipsPerPrinterPixel);
    EXPECT_NEAR((words[0].xMax - words[0].xMin) * kTwipsPerPoint,
                previewWidth(QStringLiteral("Zoomed"), Font{"Arial", 5}), kTwipsPerPrinterPixel);
}

// A text with a line break in it is drawn in the printer's own font: at the
// size the preview measures, not at the printer's resolution over 1440.
TEST_F(PrintToPdf, ATextWithALineBreakHasTheSizeOfAOneLineText)
{
    const Font body{"Arial", 10};
    job.add(textItem(QStringLiteral("Single"), 2000, 1000, body, 2, 0));
    job.add(textItem(QStringLiteral("Upper\nLower"), 2000, 2000, body, 2, 0));
    const QString pdf = pdfPath("lines.pdf");
    QtPdfFileTarget target(pdf, testSheet());
    ASSERT_TRUE(print(target, allPages()).printed);
    const auto words = pdfWords(pdf);
    const auto starting = [&](const QString& start) {
        return std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text.startsWith(start); });
    };
    const auto single = starting(QStringLiteral("Single"));
    const auto upper = starting(QStringLiteral("Upper"));
    ASSERT_NE(single, words.end());
    ASSERT_NE(upper, words.end());
    EXPECT_NEAR((upper->yMax - upper->yMin) * kTwipsPerPoint, (single->yMax - single->yMin) * kTwipsPerPoint,
                kTwipsPerPrinterPixel);
}

} // namespace
} // namespace Pavo::Internal::test
