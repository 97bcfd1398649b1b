// A whole report as a host records it, on the real Qt page canvas: a header
// block, every print method, automatic page breaks, footers and the row
// above the page number, and an empty last page. The records are checked
// field by field wherever the value does not depend on the font metrics.
//
// The fallback page without a printer: logical width 11150, margins 850.5
// left, right and top, page-number line 14438.5.

#include "../support/ControlFixture.h"

#include "../../control/recording/PackedParameters.h"
#include "../../control/recording/Windows1252.h"

#include <QImage>

#include <map>

namespace Pavo::Internal::test {
namespace {

constexpr float kTopY = 850.5f;
constexpr float kMargin = 850.5f;
constexpr float kScaleWidth = 11150;
constexpr float kMiddle = (kScaleWidth - 2 * kMargin) / 2 + kMargin;
const char* const kPicture = "fixture.png"; // 96 x 48 pixels at 96 DPI: 1440 x 720 twips

std::string text(const PrintItemRecord& r) { return r.itemText.substr(0, r.itemText.find_last_not_of(' ') + 1); }

class WholeReport : public ControlFixture {
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        QImage image(96, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(path(kPicture)));
    }

    // The report: a header block on every page, one page of every kind of
    // item, then lines until two automatic page breaks have happened, a
    // closing text, and a page break just before the end.
    void record(PavoPP1LTR& c)
    {
        c.StartPavoPrintPreview();
        c.setHeader(true);
        c.fxNameHeader(1, QStringLiteral("  Annual report  "));
        c.fxAlignHeader(1, Pavo::A2_AlignCenter);
        c.fxFontNameHeader(1, QStringLiteral("Times New Roman"));
        c.fxFontsizeHeader(1, 16);
        c.fxFontBoldHeader(1, true);
        c.fxNameHeader(2, QStringLiteral("Account"));
        c.fxCurXHeader(2, 1000);
        c.fxEnterAfterHeader(2, 0);
        c.fxNameHeader(3, QStringLiteral("Amount"));
        c.fxAlignHeader(3, Pavo::A1_AlignRight);
        c.fxFontUnderlineHeader(3, true);
        c.fxEnterAfterHeader(3, 2);
        c.fxNameAnyHeader(1, QStringLiteral("Confidential"));
        c.fxCurXAnyHeader(1, 100);
        c.fxCurYAnyHeader(1, 200);
        c.fxForecolorAnyHeader(1, 0x0000FF);

        c.setTfPrintFooter1(true);
        c.Footer1Right(Pavo::N1_RightFooterOfPagenumberLine, QStringLiteral("Producer"), QStringLiteral("Arial"), 10,
                       false, false, false, 0xFF0000);
        c.Footer1Right(Pavo::N2_LeftFooterOfPagenumberLine, QStringLiteral("Company"), QStringLiteral("Arial"), 10,
                       true, false, false, 0);
        c.Footer1Right(Pavo::N4_LeftFooterOfSecondLine, QStringLiteral("Signed"), QStringLiteral("Times New Roman"),
                       12, false, true, false, 0);
        c.PrintingLineAbovePagenumber(QStringLiteral("_"));

        c.PrintHeader();
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(10);
        c.printText(QStringLiteral("Opening"), Pavo::A1_StayWhereYouAre);
        c.printText(QStringLiteral(" balance"), Pavo::A2_JumpToNextLine);
        c.centerIT(QStringLiteral("Centred"), Pavo::A2_JumpToNextLine);
        c.LeftIT(QStringLiteral("Left"), Pavo::A2_JumpToNextLine);
        c.RightIT(QStringLiteral("Right  "), Pavo::A2_JumpToNextLine);
        c.SpecialCenter(1000, 5000, QStringLiteral("  Between  "), Pavo::A2_JumpToNextLine, 4000, 4300);
        c.centerMixedLanguages(QStringLiteral("Mixed"));
        c.JumpToNextLine();
        int16_t width = 0;
        c.printLine(kMargin, 5000, kScaleWidth - kMargin, 5000, 0x808080, 13, 0, width, Pavo::A3_AlignLeft);
        lineWidthWrittenBack = width;
        c.printBox(1000, 5200, 3000, 5800, 0xC0C0C0, 0, 13, int16_t(2), 0, Pavo::A1_AlignRight,
                   QStringLiteral("Box text"));
        c.printCircle(6000, 6000, 0xFF, 0, 13, int16_t(1), 1, 500, Pavo::A2_AlignCenter, 0x00FF00, 0, 3.14159f,
                      QStringLiteral("Arc"), 0.5f);
        c.setCurrentY(6600);
        c.printPicture(QString::fromLatin1(kPicture), Pavo::A3_AlignPicHorizontalLeft, Pavo::A1_AlignPicVerticalTop);
        c.printText(QStringLiteral("After the picture"), Pavo::A2_JumpToNextLine);
        Pavo::AfterPrintType entr = Pavo::A2_JumpToNextLine;
        Pavo::WhereToPrintChars where = Pavo::K0_StartAndEndPointAsDefined;
        c.fxPrintingChars(1000, 4000, '=', Pavo::PrintHorizontal, entr, where);

        int breaks = 0;
        for (int line = 1; breaks < 2 && line < 1000; ++line) {
            c.printText(QStringLiteral("Line %1").arg(line), Pavo::A2_JumpToNextLine);
            const float before = c.CurrentY();
            c.checkMin1();
            if (c.CurrentY() < before)
                ++breaks;
        }
        c.printText(QStringLiteral("Closing"), Pavo::A2_JumpToNextLine);
        c.checkMin2(); // far above the page-break limit: no break
        c.printPage();
        c.printLastPage();
    }

    int16_t lineWidthWrittenBack = 0;
};

TEST_F(WholeReport, RecordsEveryItemWherePlacedAndEndsEachPageWithItsNumberAndFooters)
{
    PavoPP1LTR& c = make(Canvas::Qt);
    record(c);
    const auto rs = records();
    ASSERT_EQ(fileBytes("pavo.rpt").size(), static_cast<qsizetype>(rs.size() * 263));
    EXPECT_TRUE(c.gtAfterPage());
    EXPECT_EQ(lineWidthWrittenBack, 1);

    // Pages in order, three of them: the page break before the end left an
    // empty fourth page that has no records.
    std::map<int, std::vector<PrintItemRecord>> pages;
    for (std::size_t i = 0; i < rs.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(rs[i].pageNo, rs[i - 1].pageNo) << i;
        }
        pages[rs[i].pageNo].push_back(rs[i]);
        EXPECT_EQ(rs[i].centered, 0);
    }
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pages.begin()->first, 1);
    ASSERT_EQ(pages.rbegin()->first, 3);

    for (auto& [pageNo, items] : pages) {
        // The header block opens every page.
        ASSERT_GE(items.size(), 4u + 5u);
        EXPECT_EQ(text(items[0]), "Annual report");
        EXPECT_FLOAT_EQ(items[0].curY, kTopY);
        EXPECT_EQ(items[0].alignH, 2);
        EXPECT_TRUE(items[0].fontBold);
        EXPECT_FLOAT_EQ(items[0].fontSize, 16);
        EXPECT_EQ(items[0].fontName, fixedField("Times New Roman", 25));
        EXPECT_EQ(text(items[1]), "Account");
        EXPECT_FLOAT_EQ(items[1].curX, 1000);
        EXPECT_EQ(text(items[2]), "Amount");
        EXPECT_FLOAT_EQ(items[2].curY, items[1].curY); // on one line
        EXPECT_EQ(items[2].alignH, 1);
        EXPECT_EQ(items[2].noCenter, 1);
        EXPECT_TRUE(items[2].fontUnderline);
        EXPECT_EQ(text(items[3]), "Confidential");
        EXPECT_FLOAT_EQ(items[3].curX, 100);
        EXPECT_FLOAT_EQ(items[3].curY, 200);
        EXPECT_EQ(items[3].foreColor, 0x0000FF);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(items[i].kind, 1);
            EXPECT_EQ(items[i].footerMark, 0);
            EXPECT_EQ(items[i].zoomMark, 0);
        }

        // The page end closes it: the row, the number, the three footers.
        const std::size_t end = items.size() - 5;
        const PrintItemRecord& row = items[end];
        EXPECT_EQ(row.kind, 13);
        EXPECT_EQ(row.itemText.at(0), '_');
        EXPECT_EQ(row.charsKind, 1);
        EXPECT_EQ(row.footerMark, 0);
        EXPECT_EQ(row.noCenter, 1);
        EXPECT_GT(row.curY, 50); // above the page-number line
        const PrintItemRecord& number = items[end + 1];
        EXPECT_EQ(text(number), "-" + std::to_string(pageNo) + "-");
        EXPECT_EQ(number.alignH, 2);
        EXPECT_FLOAT_EQ(number.curY, 0);
        EXPECT_TRUE(number.fontBold);
        EXPECT_FLOAT_EQ(number.fontSize, 14);
        EXPECT_EQ(text(items[end + 2]), "Producer");
        EXPECT_EQ(items[end + 2].alignH, 1);
        EXPECT_FLOAT_EQ(items[end + 2].curY, 0);
        EXPECT_EQ(items[end + 2].foreColor, 0xFF0000);
        EXPECT_EQ(text(items[end + 3]), "Company");
        EXPECT_EQ(items[end + 3].kind, 2);
        EXPECT_FLOAT_EQ(items[end + 3].curX, kMargin);
        EXPECT_FLOAT_EQ(items[end + 3].curY, 0);
        EXPECT_EQ(text(items[end + 4]), "Signed");
        EXPECT_FLOAT_EQ(items[end + 4].curX, kMargin);
        EXPECT_LT(items[end + 4].curY, 0); // the second line, below the page-number line
        EXPECT_TRUE(items[end + 4].fontItalic);
        for (std::size_t i = end; i < items.size(); ++i) {
            EXPECT_EQ(items[i].zoomMark, 3);
            EXPECT_EQ(items[i].fromNumberLine, 1);
            EXPECT_EQ(items[i].footerMark, i == end ? 0 : -1);
        }
        // Nothing between the header block and the page end carries a mark
        // of the page-number line.
        for (std::size_t i = 4; i < end; ++i) {
            EXPECT_EQ(items[i].footerMark, 0) << pageNo << ":" << i;
            EXPECT_EQ(items[i].zoomMark, 0) << pageNo << ":" << i;
            EXPECT_EQ(items[i].fromNumberLine, 0) << pageNo << ":" << i;
        }
        // The body follows the block, below its last line.
        EXPECT_GT(items[4].curY, items[2].curY);
    }

    // Every kind of item on page 1, in the order recorded.
    const auto& p1 = pages[1];
    const std::vector<int16_t> kinds{1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 1, 16, 15, 17, 11, 2, 14};
    ASSERT_GT(p1.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(p1[i].kind, kinds[i]) << i;

    EXPECT_EQ(text(p1[4]), "Opening");
    EXPECT_EQ(text(p1[5]), " balance");
    EXPECT_EQ(p1[6].alignH, 2);
    EXPECT_EQ(p1[6].noCenter, 0);
    EXPECT_FLOAT_EQ(p1[7].curX, kMargin);
    EXPECT_EQ(p1[7].noCenter, 1);
    EXPECT_EQ(p1[8].alignH, 1);
    EXPECT_EQ(p1[8].noCenter, 1);

    const PrintItemRecord& between = p1[9];
    EXPECT_FLOAT_EQ(between.curY, 4000);
    const auto boxed = packed::readBoxedText(between.itemText);
    EXPECT_EQ(boxed.text, "Between");
    EXPECT_FLOAT_EQ(boxed.x1, 1000);
    EXPECT_FLOAT_EQ(boxed.x2, 5000);
    EXPECT_FLOAT_EQ(boxed.y1, 4000);
    EXPECT_FLOAT_EQ(boxed.y2, 4300);
    EXPECT_EQ(p1[10].alignH, 6);

    const PrintItemRecord& line = p1[11];
    EXPECT_FLOAT_EQ(line.curX, kMargin);
    EXPECT_EQ(line.noCenter, 1);
    const auto lineShape = packed::readShape(line.itemText);
    EXPECT_FLOAT_EQ(lineShape.x1, kMargin);
    EXPECT_FLOAT_EQ(lineShape.y1, 5000);
    EXPECT_FLOAT_EQ(lineShape.x2, kScaleWidth - kMargin);
    EXPECT_EQ(lineShape.drawWidth, 1);
    EXPECT_EQ(lineShape.fillColour, 0x808080);
    EXPECT_EQ(lineShape.alignment, 3);

    const PrintItemRecord& box = p1[12];
    EXPECT_FLOAT_EQ(box.curX, kScaleWidth - kMargin);
    EXPECT_EQ(box.noCenter, 1);
    const auto boxShape = packed::readShape(box.itemText);
    EXPECT_FLOAT_EQ(boxShape.y2, 5800);
    EXPECT_EQ(boxShape.drawWidth, 2);
    EXPECT_EQ(boxShape.innerText, QStringLiteral("Box text"));

    const PrintItemRecord& circle = p1[13];
    EXPECT_FLOAT_EQ(circle.curX, kMiddle);
    EXPECT_EQ(circle.noCenter, 0);
    const auto circleShape = packed::readShape(circle.itemText);
    EXPECT_FLOAT_EQ(circleShape.radius, 500);
    EXPECT_EQ(circleShape.circleColour, 0x00FF00);
    EXPECT_FLOAT_EQ(circleShape.aspect, 0.5f);

    const PrintItemRecord& picture = p1[14];
    EXPECT_FLOAT_EQ(picture.curX, 0);
    EXPECT_FLOAT_EQ(picture.curY, 6600);
    EXPECT_EQ(picture.alignV, 1);
    const auto pictureParameters = packed::readPicture(picture.itemText);
    EXPECT_EQ(pictureParameters.path, kPicture);
    EXPECT_FLOAT_EQ(pictureParameters.width, 1440);
    EXPECT_FLOAT_EQ(pictureParameters.height, 720);
    EXPECT_FLOAT_EQ(p1[15].curY, 6600 + 720); // below the picture
    EXPECT_EQ(p1[15].noCenter, 1);            // the item after a picture

    const PrintItemRecord& chars = p1[16];
    const auto row = packed::readCharRow(chars.itemText);
    EXPECT_EQ(row.character, '=');
    EXPECT_FLOAT_EQ(row.start, 1000);
    EXPECT_FLOAT_EQ(row.end, 4000);
    EXPECT_EQ(chars.charsKind, 0);
    EXPECT_EQ(chars.noCenter, 0);
    EXPECT_FLOAT_EQ(chars.fontSize, 8);

    // The lines run on over the first automatic break; the closing text
    // stands alone on the last page, right after the second.
    EXPECT_EQ(text(pages[2][4]).substr(0, 5), "Line ");
    const auto& p3 = pages[3];
    ASSERT_EQ(p3.size(), 4u + 1u + 5u);
    EXPECT_EQ(text(p3[4]), "Closing");
}

TEST_F(WholeReport, RecordingTheSameReportTwiceGivesTheSameJobFile)
{
    PavoPP1LTR& c = make(Canvas::Qt);
    record(c);
    const QByteArray first = fileBytes("pavo.rpt");
    record(c);
    const QByteArray again = fileBytes("pavo.rpt");
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.size(), again.size());
    EXPECT_TRUE(first == again);

    // A fresh control in the same directory records it the same way too.
    control.reset();
    record(make(Canvas::Qt));
    EXPECT_TRUE(fileBytes("pavo.rpt") == first);
}

} // namespace
} // namespace Pavo::Internal::test
