// A job saved with SavePrint and replayed with ReadPrint into a later job
// records the same items, on the real page canvas with real fonts and a real
// picture file; the later job makes its own page breaks, page numbers and
// footers.

#include "../support/ControlFixture.h"

#include <QColor>
#include <QImage>

namespace Pavo::Internal::test {
namespace {

using RoundTrip = ControlFixture;

// Red is in the lowest byte: rgb(0, 128, 0) is 32768 and rgb(255, 0, 0) is 255. Each part must be
// 0 to 255, since nothing is masked and a larger one would spill into the next colour.
int32_t rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Every kind that is saved: texts of kinds 1 to 4 with each alignment,
// pictures, character rows, boxes, lines and circles; and a row that ends
// its line, which is not.
void recordReport(PavoPP1LTR& c)
{
    // Font and colour settings hold until they are changed, so the order of the calls below
    // decides what each item records.
    c.setFontName(QStringLiteral("Times New Roman"));
    c.setFontSize(18);
    c.setFontBold(true);
    c.setFontUnderline(true);
    c.centerIT(QStringLiteral("Industrial Company Ltd."), Pavo::A2_JumpToNextLine);

    c.setFontBold(false);
    c.setFontUnderline(false);
    c.setFontSize(12);
    c.setCurrentX(500);
    // The dash and the euro sign lie outside Latin-1 but inside Windows-1252, so the text only
    // comes back the same if the file is written and read in that code page.
    c.printText(QStringLiteral("Café – 5 €"), Pavo::A1_StayWhereYouAre);
    c.setCurrentX(-1);
    c.printText(QStringLiteral(" continued"), Pavo::A2_JumpToNextLine);
    c.setForeColor(rgb(0, 0, 255));
    c.RightIT(QStringLiteral("1,500,000  "), Pavo::A1_StayWhereYouAre);
    c.LeftIT(QStringLiteral("Sales"), Pavo::A2_JumpToNextLine);
    c.setFontItalic(true);
    c.setFontName(QStringLiteral("Arial"));
    c.centerMixedLanguages(QStringLiteral("mixed "));
    c.centerMixedLanguages(QStringLiteral("languages"));
    // centerMixedLanguages takes no argument for what follows the text, so the line has to be
    // ended by a call of its own.
    c.JumpToNextLine();
    c.setFontItalic(false);

    c.SpecialCenter(6800, 9000, QStringLiteral("For the year ended"), Pavo::A2_JumpToNextLine, c.CurrentY(), 0);
    c.SpecialCenter(1000, 3000, QStringLiteral(" Boxed "), Pavo::A1_StayWhereYouAre, 7000, 7400);
    c.fxPrintingChars(6800, 9000, 175, Pavo::PrintHorizontal, Pavo::A1_StayWhereYouAre,
                      Pavo::K0_StartAndEndPointAsDefined);
    c.fxPrintingChars(500, 2500, 61, Pavo::PrintVertical, Pavo::A1_StayWhereYouAre,
                      Pavo::K0_StartAndEndPointAsDefined);
    // The one row of the three that jumps to the next line. It is recorded as kind 14, which the
    // test leaves out of its comparison.
    c.fxPrintingChars(8800, 9850, 45, Pavo::PrintHorizontal, Pavo::A2_JumpToNextLine,
                      Pavo::K0_StartAndEndPointAsDefined);

    c.setForeColor(rgb(0, 128, 0));
    // A relative name, so the test has to write logo.png before it calls this function.
    c.printPicture(QStringLiteral("logo.png"), Pavo::A2_AlignPicHorizontalCenter, Pavo::A1_AlignPicVerticalTop);
    c.printText(QStringLiteral("after the picture"), Pavo::A2_JumpToNextLine);
    c.printBox(500, 8000, 4000, 9000, rgb(255, 255, 0), 0, 13, 2, 0, Pavo::A2_AlignCenter, QStringLiteral("Inside"));
    c.printLine(500, 9500, 9000, 9500, rgb(255, 0, 0), 13, 2, 1, Pavo::A0_AlignNone);
    c.printCircle(3000, 11000, rgb(0, 0, 255), 0, 13, 1, 1, 800, Pavo::A3_AlignLeft, rgb(255, 0, 0), 0.5f, 2.5f,
                  QStringLiteral("arc"), 0.5f);
    c.setForeColor(0);
    c.setFontSize(10);
    c.printText(QStringLiteral("end of the report"), Pavo::A2_JumpToNextLine);
}

// Each job gets its own footer text, so that the page ends show which job they came from.
void setFooter(PavoPP1LTR& c, const char* text)
{
    c.setTfPrintFooter1(true);
    c.Footer1Right(Pavo::N2_LeftFooterOfPagenumberLine, QString::fromLatin1(text), QStringLiteral("Arial"), 10, false,
                   false, false, 0);
}

// Picks out what a page end adds by itself, the page number and the footers. Each job makes these
// anew, so they are kept apart from the items that must match.
bool onNumberLine(const PrintItemRecord& r) { return r.footerMark != 0 || r.zoomMark == 3; }

// Cuts trailing blanks. For a text of blanks only, find_last_not_of gives npos, npos + 1 wraps to
// 0, and the result is empty.
std::string text(const PrintItemRecord& r) { return r.itemText.substr(0, r.itemText.find_last_not_of(' ') + 1); }

// Field by field, all but the page number.
void expectSameItem(const PrintItemRecord& saved, const PrintItemRecord& replayed)
{
    SCOPED_TRACE("item " + text(saved));
    EXPECT_EQ(replayed.noCenter, saved.noCenter);
    EXPECT_EQ(replayed.fontName, saved.fontName);
    EXPECT_EQ(replayed.fontSize, saved.fontSize);
    EXPECT_EQ(replayed.fontBold, saved.fontBold);
    EXPECT_EQ(replayed.fontUnderline, saved.fontUnderline);
    EXPECT_EQ(replayed.fontItalic, saved.fontItalic);
    EXPECT_EQ(replayed.fontStrikethru, saved.fontStrikethru);
    EXPECT_EQ(replayed.fontTransparent, saved.fontTransparent);
    EXPECT_EQ(replayed.foreColor, saved.foreColor);
    EXPECT_EQ(replayed.curX, saved.curX);
    EXPECT_EQ(replayed.curY, saved.curY);
    EXPECT_EQ(replayed.itemText, saved.itemText);
    EXPECT_EQ(replayed.kind, saved.kind);
    EXPECT_EQ(replayed.charsKind, saved.charsKind);
    EXPECT_EQ(replayed.alignH, saved.alignH);
    EXPECT_EQ(replayed.zoomMark, saved.zoomMark);
    EXPECT_EQ(replayed.alignV, saved.alignV);
    EXPECT_EQ(replayed.footerMark, saved.footerMark);
    EXPECT_EQ(replayed.fromNumberLine, saved.fromNumberLine);
    EXPECT_EQ(replayed.centerShiftPreview, saved.centerShiftPreview);
    EXPECT_EQ(replayed.centerShiftPrinter, saved.centerShiftPrinter);
    EXPECT_EQ(replayed.centerShiftSpare, saved.centerShiftSpare);
    EXPECT_EQ(replayed.centered, saved.centered);
}

TEST_F(RoundTrip, AReplayedJobRecordsTheSavedItemsWithItsOwnPageBreaksNumbersAndFooters)
{
    QImage picture(48, 24, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    ASSERT_TRUE(picture.save(path("logo.png")));

    PavoPP1LTR& first = started(Canvas::Qt);
    bool cancel = true;
    // Comes after the job start, because a start turns saving off, and before the first item.
    // cancel begins as true, so the check below proves that the call has set it.
    first.SavePrint(QStringLiteral("report.saved"), cancel);
    ASSERT_FALSE(cancel);
    setFooter(first, "first job's footer");
    first.PrintingLineAbovePagenumber(QStringLiteral("="));
    recordReport(first);
    first.printLastPage();
    std::vector<PrintItemRecord> saved;
    for (const PrintItemRecord& r : records()) {
        if (!onNumberLine(r) && r.kind != 14)
            saved.push_back(r);
    }
    ASSERT_EQ(saved.size(), 17u);
    // The items are written to report.saved when the control is torn down, so this must come
    // before ReadPrint. The records were copied above for the same reason: the first control is
    // gone afterwards.
    control.reset();

    // A later job: a page of its own in red first, then the saved report.
    PavoPP1LTR& later = started(Canvas::Qt);
    setFooter(later, "later job's footer");
    // Red on purpose: the first saved items are black, and foreColor is compared, so a colour left
    // over from this job would show up in the replayed items.
    later.setForeColor(rgb(255, 0, 0));
    later.printText(QStringLiteral("a page of the later job"), Pavo::A2_JumpToNextLine);
    // Ends page 1, so that the whole replay lands on page 2 and can be told by its page number.
    later.printPage();
    later.ReadPrint(QStringLiteral("report.saved"));
    later.printLastPage();
    EXPECT_EQ(messages->beeps, 0);
    EXPECT_TRUE(messages->shown.empty());

    const auto all = records();
    std::vector<PrintItemRecord> replayed;
    std::vector<std::string> pageEnds;
    // The job's own red text is on page 1 and not part of a page end, so it falls into neither
    // list.
    for (const PrintItemRecord& r : all) {
        if (onNumberLine(r))
            pageEnds.push_back(text(r));
        else if (r.pageNo == 2)
            replayed.push_back(r);
    }
    ASSERT_EQ(replayed.size(), saved.size());
    // The records are compared by index, so the order of the items is checked along with their
    // fields.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].pageNo, 1);
        EXPECT_EQ(replayed[i].pageNo, 2);
        expectSameItem(saved[i], replayed[i]);
    }
    // Two page ends, each a number and then the footer. The first job's footer does not appear, so
    // it was not carried over by the saved file.
    EXPECT_EQ(pageEnds, (std::vector<std::string>{"-1-", "later job's footer", "-2-", "later job's footer"}));
}

} // namespace
} // namespace Pavo::Internal::test
