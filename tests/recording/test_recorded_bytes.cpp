// A varied job recorded through the control on the real Qt page canvas,
// compared byte for byte with the item file the same job gave when the
// recording path was last known good (tests/fixtures/recording). Every
// field of every record counts, the widths the real fonts give included, so
// that a faster recording path cannot change a single record unnoticed.
//
// The job changes each part of a text's look on its own and goes back to an
// earlier look, continues a text at a negative X, aligns in every way, holds
// texts Windows-1252 can and cannot hold, and ends pages with page numbers
// and footers, between a boxed text, shapes, a character row and texts
// measured from the number line.

#include "../support/ControlFixture.h"

#include <QFile>

namespace Pavo::Internal::test {
namespace {

const char* const kFixture = PAVO_FIXTURES_DIR "/recording/varied-job.rpt";

class RecordedBytes : public ControlFixture {
protected:
    void record(PavoPP1LTR& c)
    {
        c.StartPavoPrintPreview();
        c.fxNumberOfFirstPage(4);
        c.setTfPrintFooter1(true);
        c.Footer1Right(Pavo::N1_RightFooterOfPagenumberLine, QStringLiteral("Producer"), QStringLiteral("Arial"), 10,
                       false, false, false, 0xFF0000);
        c.Footer1Right(Pavo::N4_LeftFooterOfSecondLine, QStringLiteral("Signed"), QStringLiteral("Times New Roman"),
                       12, false, true, false, 0);

        c.setFontName(QStringLiteral("  Arial  "));
        c.setFontSize(10);
        c.printText(QStringLiteral("Plain"), Pavo::A1_StayWhereYouAre);
        c.printText(QStringLiteral(" continued"), Pavo::A2_JumpToNextLine);
        // Each attribute on its own, then all of them back.
        const auto line = [&c](const char* text) { c.printText(QLatin1String(text), Pavo::A2_JumpToNextLine); };
        c.setForeColor(0x0000FF);
        line("red");
        c.setFontBold(true);
        line("bold");
        c.setFontItalic(true);
        line("italic");
        c.setFontUnderline(true);
        line("underlined");
        c.setFontStrikethru(true);
        line("struck through");
        c.setFontTransparent(true);
        line("transparent");
        c.setFontSize(11.5f);
        line("larger");
        c.setFontName(QStringLiteral("Times New Roman"));
        line("another font");
        c.setFontName(QStringLiteral("Arial"));
        c.setFontSize(10);
        c.setFontBold(false);
        c.setFontItalic(false);
        c.setFontUnderline(false);
        c.setFontStrikethru(false);
        c.setFontTransparent(false);
        c.setForeColor(0);
        line("the first look again");

        c.setFontName(QStringLiteral("Times New Roman"));
        c.setFontSize(13);
        c.centerIT(QStringLiteral("Centred"), Pavo::A2_JumpToNextLine);
        c.LeftIT(QStringLiteral("Left"), Pavo::A1_StayWhereYouAre);
        c.printText(QStringLiteral(" after the left text"), Pavo::A2_JumpToNextLine);
        c.RightIT(QStringLiteral("Right  "), Pavo::A1_StayWhereYouAre);
        c.setCurrentX(-1);
        c.printText(QStringLiteral(" past the margin"), Pavo::A2_JumpToNextLine);
        c.printText(QStringLiteral("Where it ends"), Pavo::A1_StayWhereYouAre);
        c.setCurrentX(c.gtEndCurX() + 100);
        c.printText(QStringLiteral("read back"), Pavo::A2_JumpToNextLine);
        c.centerMixedLanguages(QStringLiteral("Mixed"));
        c.JumpToNextLine();

        c.setFontName(QStringLiteral("Courier New"));
        line("Gr\u00f6\u00dfe 5 \u20ac \u2014 na\u00efve \u201cquoted\u201d");
        c.printText(QStringLiteral("\u03a9\u03bc\u03ad\u03b3\u03b1 \U0001F600 \u4e2d\u6587 \u0081"),
                    Pavo::A2_JumpToNextLine);
        c.printText(QString(190, QLatin1Char('x')) + QStringLiteral("cut"), Pavo::A2_JumpToNextLine);
        c.printText(QString(), Pavo::A2_JumpToNextLine);

        c.setFontName(QStringLiteral("Arial"));
        c.SpecialCenter(1000, 5000, QStringLiteral("  Boxed  "), Pavo::A1_StayWhereYouAre, 6000, 6300);
        int16_t width = 0;
        c.printLine(850, 6500, 10000, 6500, 0x808080, 13, 0, width, Pavo::A3_AlignLeft);
        c.printBox(1000, 6700, 3000, 7300, 0xC0C0C0, 0, 13, int16_t(2), 0, Pavo::A1_AlignRight,
                   QStringLiteral("Box text"));
        c.printCircle(6000, 7500, 0xFF, 0, 13, int16_t(1), 1, 500, Pavo::A2_AlignCenter, 0x00FF00, 0, 3.14159f,
                      QStringLiteral("Arc"), 0.5f);
        Pavo::AfterPrintType entr = Pavo::A2_JumpToNextLine;
        Pavo::WhereToPrintChars where = Pavo::K0_StartAndEndPointAsDefined;
        c.setCurrentY(8000);
        c.fxPrintingChars(1000, 4000, '=', Pavo::PrintHorizontal, entr, where);
        c.setDontConsiderForCenter(true);
        line("left out of centering");
        c.fxProporional_CurrentY(Pavo::P1_Proporional_To_currentYofPageNumber);
        c.setCurrentY(13000);
        c.printText(QStringLiteral("above the number line"), Pavo::A1_StayWhereYouAre);
        c.printPage();

        // The page number's look, then the report's again.
        c.setCurrentX(2000);
        c.setCurrentY(1500);
        c.printText(QStringLiteral("Second page"), Pavo::A1_StayWhereYouAre);
        c.setFontBold(true);
        c.printText(QStringLiteral(" bold"), Pavo::A1_StayWhereYouAre);
        c.setFontBold(false);
        c.printText(QStringLiteral(" plain"), Pavo::A2_JumpToNextLine);
        c.printPage();
        c.printText(QStringLiteral("Last page"), Pavo::A2_JumpToNextLine);
        c.printLastPage();
    }
};

// The first record and field that differ, for the failure message.
std::string firstDifference(const QByteArray& got, const QByteArray& want)
{
    const qsizetype common = std::min(got.size(), want.size());
    for (qsizetype at = 0; at < common; ++at) {
        if (got[at] != want[at])
            return "record " + std::to_string(at / 263 + 1) + ", byte " + std::to_string(at % 263);
    }
    return "lengths " + std::to_string(got.size()) + " and " + std::to_string(want.size());
}

TEST_F(RecordedBytes, AVariedJobRecordsExactlyTheKnownItemFile)
{
    record(make(Canvas::Qt));
    const QByteArray got = fileBytes("pavo.rpt");
    QFile fixture(QString::fromUtf8(kFixture));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly)) << kFixture;
    const QByteArray want = fixture.readAll();
    ASSERT_EQ(got.size() % 263, 0);
    EXPECT_TRUE(got == want) << "first difference at " << firstDifference(got, want);
}

} // namespace
} // namespace Pavo::Internal::test
