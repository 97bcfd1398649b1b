// Page breaks, page numbers and footers, on the deterministic surface (a
// character is 10 twips per point wide, a line 24 twips per point high).
//
// The fallback page without a printer: logical width 11150, margins 850.5
// left and right and at the top, page-number line at 16848 - 1984.5 - 425 =
// 14438.5, page-break limit 1800 above it.

#include "DispatcherOnJobFiles.h"

#include "../support/ControlFixture.h"

#include "../../control/recording/HeaderSlots.h"
#include "../../control/recording/PageFlow.h"
#include "../../control/recording/PageFlowState.h"
#include "../../control/recording/PageHeaders.h"
#include "../../control/recording/TextPlacement.h"
#include "../../control/recording/Windows1252.h"

#include <functional>

namespace Pavo::Internal::test {
namespace {

constexpr float kNumberLineY = 16848 - 1984.5f - 425;
// This comes to 12638.5, which a float holds exactly, so the break tests can step one twip to
// either side of the limit.
constexpr float kBreakY = kNumberLineY - 1800;
constexpr float kTopY = 850.5f;
constexpr float kMargin = 850.5f;
constexpr float kScaleWidth = 11150;

// Item texts are padded with blanks, so the padding is cut before comparing. A text of blanks
// alone gives npos, and npos + 1 wraps to 0, so the result is empty. Leading blanks stay, which
// lets a test see whether the control removed them.
std::string text(const PrintItemRecord& r) { return r.itemText.substr(0, r.itemText.find_last_not_of(' ') + 1); }

// The error number a call raises, 0 when it raises none.
int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const PavoError& e) {
        // PavoError alone is turned into a number. Another kind of exception leaves the helper and
        // reaches the test framework, so it cannot pass for a 0.
        return e.number();
    }
    return 0;
}

// Keeps the records marked -1, in recording order, so index 0 belongs to the earliest page. Page
// numbers and footers both carry this mark, so the result is numbers alone just where no footer is
// printed. The row above the number carries 0 and drops out.
std::vector<PrintItemRecord> withFooterMark(const std::vector<PrintItemRecord>& rs)
{
    std::vector<PrintItemRecord> out;
    for (const auto& r : rs) {
        if (r.footerMark == -1)
            out.push_back(r);
    }
    return out;
}

using PageFlowRecords = ControlFixture;

// The third page is ended by printLastPage instead of printPage. It has text on it, so it is
// finished and numbered like the two before it, and the numbers run 5, 6, 7.
TEST_F(PageFlowRecords, PageNumbersCountFromTheFirstPageNumberAndStandCenteredOnTheNumberLine)
{
    PavoPP1LTR& c = started();
    c.fxNumberOfFirstPage(5);
    for (int page = 0; page < 3; ++page) {
        c.printText(QStringLiteral("body"), Pavo::A2_JumpToNextLine);
        if (page < 2)
            c.printPage();
    }
    c.printLastPage();

    const auto rs = records();
    const auto numbers = withFooterMark(rs);
    ASSERT_EQ(numbers.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        const PrintItemRecord& r = numbers[static_cast<std::size_t>(page)];
        EXPECT_EQ(text(r), "-" + std::to_string(5 + page) + "-");
        // pageNo counts pages from 1 whatever the first page number is: the page printed as "-5-"
        // is page 1 and "-7-" is page 3.
        EXPECT_EQ(r.pageNo, page + 1);
        EXPECT_EQ(r.kind, 1);
        EXPECT_EQ(r.alignH, 2);
        EXPECT_EQ(r.zoomMark, 3);
        EXPECT_EQ(r.fromNumberLine, 1);
        EXPECT_FLOAT_EQ(r.curY, 0); // on the page-number line
        EXPECT_EQ(r.noCenter, 1);
        EXPECT_TRUE(r.fontBold);
        EXPECT_FALSE(r.fontUnderline);
        // At 14 points a character is 140 twips wide, so "-5-" takes 420 and starts at (11150 -
        // 1701 - 420) / 2 + 850.5 = 5365.
        EXPECT_FLOAT_EQ(r.fontSize, 14);
        EXPECT_EQ(r.foreColor, 0);
        // Three characters of 140 twips centred between the margins.
        EXPECT_FLOAT_EQ(r.curX, (kScaleWidth - 2 * kMargin - 420) / 2 + kMargin);
    }
    // Each page ends with its number: body, number, body, number, body, number.
    ASSERT_EQ(rs.size(), 6u);
    // Even indexes are the body texts with mark 0, odd ones the page numbers with mark -1.
    for (std::size_t i = 0; i < rs.size(); ++i)
        EXPECT_EQ(rs[i].footerMark, i % 2 == 1 ? -1 : 0) << i;
}

// Page numbers are 16-bit, as the page lists and the print run count them: a
// page that would be numbered 32768 fails when it is finished, as a 32768th
// page does, whether its number is printed or not; a first number that would
// renumber a finished page past 32767 is refused and the number in force kept.
TEST_F(PageFlowRecords, APageThatWouldBeNumberedPast32767IsRefused)
{
    for (const bool numbersPrinted : {true, false}) {
        SCOPED_TRACE(numbersPrinted);
        PavoPP1LTR& c = started();
        c.setDontPrintNumberPage(!numbersPrinted);
        // Pages 1 and 2 take 32766 and 32767, the last number that fits in 16 bits, so the third
        // page is the first that cannot be numbered.
        c.fxNumberOfFirstPage(32766);
        c.printText(QStringLiteral("first"), Pavo::A2_JumpToNextLine);
        c.printPage();
        c.printText(QStringLiteral("second"), Pavo::A2_JumpToNextLine);
        c.printPage();
        // Two pages are finished here. Starting at 32767 would make the second one 32768, so the
        // call is refused although 32767 itself is a valid number.
        EXPECT_EQ(errorOf([&] { c.fxNumberOfFirstPage(32767); }), PavoError::Overflow);
        // The last page needs text: an empty one after finished pages is not finished at all, and
        // the overflow would not show.
        c.printText(QStringLiteral("third"), Pavo::A2_JumpToNextLine);
        // Counted after the third text and before the failing call, so a page number or any other
        // record written before the error would show as a difference.
        const auto before = records().size();
        EXPECT_EQ(errorOf([&] { c.printLastPage(); }), PavoError::Overflow);
        EXPECT_EQ(records().size(), before) << "the page that cannot be numbered is left unfinished";
        if (numbersPrinted) {
            std::vector<std::string> numbers;
            for (const PrintItemRecord& r : withFooterMark(records()))
                numbers.push_back(text(r));
            EXPECT_EQ(numbers, (std::vector<std::string>{"-32766-", "-32767-"}));
        }
        // Each round needs a control of its own, because the suppression flag and the first page
        // number were changed on this one. The reference c must not be used after this.
        control.reset();
    }
}

// A job always yields at least one numbered page, so an untouched page is finished when it is the
// only one. After a finished page, an untouched last page is dropped, and the job ends with the
// records it already has.
TEST_F(PageFlowRecords, AnEmptyOnlyPageStillGetsItsNumberButAnEmptyLastPageDoesNot)
{
    PavoPP1LTR& c = started();
    c.printLastPage();
    auto rs = records();
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(text(rs[0]), "-1-");

    // A new job on the same control: the records are read afresh and numbering is back at 1, so
    // the text and its number are the two records expected below.
    c.StartPavoPrintPreview();
    c.printText(QStringLiteral("one"), Pavo::A2_JumpToNextLine);
    c.printPage();
    c.printLastPage();
    rs = records();
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_EQ(text(rs[1]), "-1-");
    // The second page was started but never used, so the flag that a page has just begun is still
    // up after the job's end.
    EXPECT_TRUE(c.gtAfterPage());
}

// The row is recorded before the page number of the same page. Page 1 gives row and number, page 2
// the number alone because an empty string switched the row off, which makes three records.
TEST_F(PageFlowRecords, TheRowAboveThePageNumberIsACharacterRowWithoutFooterMark)
{
    PavoPP1LTR& c = started();
    c.PrintingLineAbovePagenumber(QStringLiteral("=-")); // the first character counts
    c.printPage();
    c.PrintingLineAbovePagenumber(QString());            // off again
    c.printPage();

    const auto rs = records();
    ASSERT_EQ(rs.size(), 3u);
    const PrintItemRecord& row = rs[0];
    EXPECT_EQ(row.kind, 13);
    EXPECT_EQ(row.itemText.at(0), '=');
    EXPECT_EQ(row.itemText.at(1), '0'); // horizontal
    EXPECT_EQ(row.charsKind, 1);        // from the left to the right margin
    EXPECT_EQ(row.zoomMark, 3);
    EXPECT_EQ(row.footerMark, 0);
    EXPECT_EQ(row.noCenter, 1);
    // With this mark curY is a distance from the page-number line, positive upwards. The row
    // stands at 130, above the line; a footer on the line below has a negative value.
    EXPECT_EQ(row.fromNumberLine, 1);
    EXPECT_FLOAT_EQ(row.fontSize, 8);
    EXPECT_TRUE(row.fontBold);
    // One 8-point character (80 twips) and 50 twips above the line.
    EXPECT_FLOAT_EQ(row.curY, 80 + 50);
    EXPECT_EQ(text(rs[1]), "-1-");
    EXPECT_EQ(text(rs[2]), "-2-");
    EXPECT_EQ(rs[2].pageNo, 2);
}

// Suppressing the page number also suppresses the row above it, though its character is set. The
// footer depends on its own switch, so it is the one record left.
TEST_F(PageFlowRecords, WithoutPageNumbersTheFootersStillPrint)
{
    PavoPP1LTR& c = started();
    c.PrintingLineAbovePagenumber(QStringLiteral("_"));
    c.setDontPrintNumberPage(true);
    c.setTfPrintFooter1(true);
    c.Footer1Right(Pavo::N1_RightFooterOfPagenumberLine, QStringLiteral("right"), QStringLiteral("Arial"), 10, false,
                   false, false, 0);
    c.printLastPage();

    const auto rs = records();
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(text(rs[0]), "right");
    EXPECT_EQ(rs[0].footerMark, -1);
    EXPECT_TRUE(c.dontPrintNumberPage());
    EXPECT_EQ(container->timesChanged(QStringLiteral("dontPrintNumberPage")), 1);
}

// The property is set before the job starts, so make() is used instead of started(). The start
// lifts the suppression for this job and the page number is recorded, while the property still
// reads true. To suppress numbers, a caller sets the property after the start, as the tests around
// this one do.
TEST_F(PageFlowRecords, AJobStartLiftsThePageNumberSuppressionButKeepsTheProperty)
{
    PavoPP1LTR& c = make();
    c.setDontPrintNumberPage(true);
    c.StartPavoPrintPreview();
    c.printLastPage();
    EXPECT_EQ(records().size(), 1u);
    EXPECT_TRUE(c.dontPrintNumberPage());
}

// Slots keep their content from page to page: slot 3 is set once and prints on both pages. Its
// place depends on slot 2: on page 1 it shares the number line, on page 2 the filled slot 2 pushes
// it one line down.
TEST_F(PageFlowRecords, FootersStandOnTheNumberLineAndTheSecondLineOnlyAfterTheLeftFooter)
{
    PavoPP1LTR& c = started();
    c.setDontPrintNumberPage(true);
    c.setTfPrintFooter1(true);
    // Slot 2 empty, slot 3 filled: slot 3 stands on the page-number line.
    c.Footer1Right(Pavo::N3_RightFooterOfSecondLine, QStringLiteral("  third  "), QStringLiteral(" Courier New "), 10,
                   true, true, false, 255);
    c.printPage();
    // Slot 2 filled (12 points, 288 twips a line): slots 3 and 4 on the line below.
    c.Footer1Right(Pavo::N2_LeftFooterOfPagenumberLine, QStringLiteral("second"), QStringLiteral("Arial"), 12, false,
                   false, true, 0);
    c.Footer1Right(Pavo::N4_LeftFooterOfSecondLine, QStringLiteral("fourth"), QStringLiteral("Arial"), 10, false,
                   false, false, 0);
    c.printPage();

    const auto rs = records();
    ASSERT_EQ(rs.size(), 4u);
    const PrintItemRecord& alone = rs[0];
    EXPECT_EQ(text(alone), "third");
    EXPECT_EQ(alone.alignH, 1);
    // Five characters of 100 twips end at the right margin: 11150 - 850.5 - 500 = 9799.5. The
    // blanks around the text are not counted, as they were removed before measuring.
    EXPECT_FLOAT_EQ(alone.curX, kScaleWidth - kMargin - 500);
    EXPECT_FLOAT_EQ(alone.curY, 0);
    // The font name was given with blanks around it. It is stored trimmed and then padded to the
    // 25 characters of the field.
    EXPECT_EQ(alone.fontName, fixedField("Courier New", 25));
    EXPECT_FLOAT_EQ(alone.fontSize, 10);
    EXPECT_TRUE(alone.fontItalic);
    EXPECT_EQ(alone.foreColor, 255);
    EXPECT_EQ(alone.zoomMark, 3);
    EXPECT_EQ(alone.fromNumberLine, 1);

    EXPECT_EQ(text(rs[1]), "second");
    EXPECT_EQ(rs[1].kind, 2);
    EXPECT_FLOAT_EQ(rs[1].curX, kMargin);
    EXPECT_FLOAT_EQ(rs[1].curY, 0);
    EXPECT_TRUE(rs[1].fontUnderline);
    EXPECT_EQ(text(rs[2]), "third");
    // The step down is a line of slot 2's font, 12 x 24 = 288, not of slot 3's own 10-point font,
    // which would give 240.
    EXPECT_FLOAT_EQ(rs[2].curY, -288);
    EXPECT_EQ(text(rs[3]), "fourth");
    EXPECT_EQ(rs[3].kind, 1);
    EXPECT_FLOAT_EQ(rs[3].curX, kMargin);
    EXPECT_FLOAT_EQ(rs[3].curY, -288);
    for (std::size_t i = 0; i < rs.size(); ++i) {
        EXPECT_EQ(rs[i].footerMark, -1);
        EXPECT_EQ(rs[i].pageNo, i == 0 ? 1 : 2);
    }
}

// A page end sets footer, zoom, number-line and centering marks for its own items. They must be
// cleared before the next item is recorded, or body text would be placed from the number line
// instead of from the top of the page.
TEST_F(PageFlowRecords, TheItemAfterAPageEndCarriesNoneOfItsMarks)
{
    PavoPP1LTR& c = started();
    c.setTfPrintFooter1(true);
    // A footer of blanks records nothing, so no footer item is there to use up marks prepared for
    // it. This is the case where leftovers would reach the next text.
    c.Footer1Right(Pavo::N2_LeftFooterOfPagenumberLine, QStringLiteral("   "), QStringLiteral("Arial"), 10, false,
                   false, false, 0);
    c.printPage();
    c.printText(QStringLiteral("next"), Pavo::A1_StayWhereYouAre);
    const PrintItemRecord next = records().back();
    EXPECT_EQ(text(next), "next");
    EXPECT_EQ(next.footerMark, 0);
    EXPECT_EQ(next.zoomMark, 0);
    EXPECT_EQ(next.fromNumberLine, 0);
    EXPECT_EQ(next.noCenter, 0);
    EXPECT_FLOAT_EQ(next.curY, kTopY);
    EXPECT_FLOAT_EQ(next.curX, 0);
}

// Slot 0 can be filled but does not print. Slots 1 to 4 are the printing ones, and a number
// outside 0 to 4 fails when the footer is set, not when the page ends.
TEST_F(PageFlowRecords, FooterSlotsZeroToFourAreAcceptedAndOthersAreOutOfRange)
{
    PavoPP1LTR& c = started();
    c.setDontPrintNumberPage(true);
    c.setTfPrintFooter1(true);
    const auto footer = [&c](int slot, const char* txt) {
        c.Footer1Right(static_cast<Pavo::Footer1Number>(slot), QString::fromLatin1(txt), QStringLiteral("Arial"), 10,
                       false, false, false, 0);
    };
    footer(0, "spare");
    c.printPage();
    // Page numbers are off and slot 0 does not print, so this page end leaves no record at all.
    EXPECT_TRUE(records().empty());

    footer(4, "left");
    EXPECT_EQ(errorOf([&] { footer(5, "five"); }), PavoError::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { footer(-1, "minus"); }), PavoError::SubscriptOutOfRange);
    c.printPage();
    const auto rs = records();
    ASSERT_EQ(rs.size(), 1u);
    EXPECT_EQ(text(rs[0]), "left");
    EXPECT_FLOAT_EQ(rs[0].curX, kMargin);
    // Slot 4 belongs to the second line, but slot 2 is empty, so it stands on the number line at
    // the left margin. The two refused calls added nothing.
    EXPECT_FLOAT_EQ(rs[0].curY, 0);
}

// The font is checked when the footer is set, so the caller gets the error there and not in the
// middle of a page end.
TEST_F(PageFlowRecords, APrintedFooterNeedsAFontTheCanvasCanUse)
{
    PavoPP1LTR& c = started();
    c.setTfPrintFooter1(true);
    const auto footer = [&c](const char* txt, const char* font, float size, int32_t colour) {
        return errorOf([&] {
            c.Footer1Right(Pavo::N1_RightFooterOfPagenumberLine, QString::fromLatin1(txt), QString::fromLatin1(font),
                           size, false, false, false, colour);
        });
    };
    EXPECT_EQ(footer("x", "NoSuchFont", 10, 0), PavoError::InvalidArgument);
    EXPECT_EQ(footer("x", "Arial", 0, 0), PavoError::InvalidArgument);
    // 0x1000000 is one more than 0xFFFFFF, the largest colour of three bytes.
    EXPECT_EQ(footer("x", "Arial", 10, 0x1000000), PavoError::InvalidArgument);
    // A blank footer never prints, so its font does not matter.
    EXPECT_EQ(footer("  ", "", 0, 0), 0);
    c.printPage();
    EXPECT_EQ(records().size(), 1u); // the page number only
}

// After a page end, name, size and colour are the host's again, not the page number's 14 points in
// black. Bold on and underline off stay as the number had them. The properties of the control do
// not show this: FontBold still reads false while the record is bold.
TEST_F(PageFlowRecords, TextAfterAPageBreakIsBoldInTheHostsFontNameSizeAndColour)
{
    PavoPP1LTR& c = started();
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(10);
    c.setForeColor(0x0000FF);
    c.setFontUnderline(true);
    c.printText(QStringLiteral("before"), Pavo::A2_JumpToNextLine);
    c.printPage();
    c.printText(QStringLiteral("after"), Pavo::A2_JumpToNextLine);

    const PrintItemRecord after = records().back();
    EXPECT_TRUE(after.fontBold);
    EXPECT_FALSE(after.fontUnderline);
    EXPECT_FLOAT_EQ(after.fontSize, 10);
    EXPECT_EQ(after.foreColor, 0x0000FF);
    EXPECT_EQ(after.fontName, fixedField("Arial", 25));
    EXPECT_FALSE(c.FontBold());
    EXPECT_FLOAT_EQ(c.CurrentX(), 0);
}

// checkMin1 breaks at any tested Y beyond 11638.5 and has no upper end. checkMin2 breaks between
// 12638.5 and 14438.5, with both ends left out. The rows of the table stand on each limit and one
// twip beside it.
TEST_F(PageFlowRecords, CheckMinBreaksOnlyInsideItsBand)
{
    struct Case {
        float y;
        bool breaks1;
        bool breaks2;
    };
    // This test never calls fxreduceTwips, so 1000 is the distance in force without a setting. It
    // widens the band of checkMin1 and leaves that of checkMin2 alone.
    const float reduce = 1000;
    const Case cases[] = {
        {kBreakY - reduce, false, false},
        {kBreakY - reduce + 1, true, false},
        {kBreakY, true, false},
        {kBreakY + 1, true, true},
        {kNumberLineY - 1, true, true},
        {kNumberLineY, true, false},
        {16000, true, false},
    };
    PavoPP1LTR& c = started();
    for (const Case& k : cases) {
        for (const bool first : {true, false}) {
            // Each case starts its own job, so that the after-page flag and the records of an
            // earlier break cannot be taken for this one's.
            c.StartPavoPrintPreview();
            c.setCurrentY(k.y);
            first ? c.checkMin1() : c.checkMin2();
            const bool broke = c.gtAfterPage();
            EXPECT_EQ(broke, first ? k.breaks1 : k.breaks2) << "checkMin" << (first ? 1 : 2) << " at Y " << k.y;
            EXPECT_FLOAT_EQ(c.CurrentY(), broke ? kTopY : k.y);
            // A break without a header records just the page number of the page it ends.
            EXPECT_EQ(records().size(), broke ? 1u : 0u);
        }
    }
}

TEST_F(PageFlowRecords, ABreakByCheckMinPrintsTheHeaderOnTheNewPage)
{
    PavoPP1LTR& c = started();
    c.setHeader(true);
    c.fxNameHeader(1, QStringLiteral("Heading"));
    // With 0 the limit of checkMin1 is kBreakY itself, and a Y 10 twips beyond it breaks.
    c.fxreduceTwips(0);
    c.setCurrentY(kBreakY + 10);
    c.checkMin1();
    const auto rs = records();
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_EQ(text(rs[1]), "Heading");
    EXPECT_EQ(rs[1].pageNo, 2);
    EXPECT_FLOAT_EQ(rs[1].curY, kTopY);
    // The printed header counts as content, so the new page is no longer just started. A break
    // without a header leaves the flag up.
    EXPECT_FALSE(c.gtAfterPage());
}

TEST_F(PageFlowRecords, TheAfterPageFlagIsSetOnlyAtRunTime)
{
    PavoPP1LTR& c = started();
    EXPECT_FALSE(c.gtAfterPage());
    c.setGtAfterPage(true);
    EXPECT_TRUE(c.gtAfterPage());
    EXPECT_EQ(container->timesChanged(QStringLiteral("gtAfterPage")), 1);

    container->setDesignMode(true);
    // A direct call in design mode throws. The same write by property name further down throws
    // nothing here and leaves its number in lastErrorNumber. Neither changes the flag.
    EXPECT_EQ(errorOf([&] { c.setGtAfterPage(false); }), PavoError::SetNotPermitted);
    EXPECT_TRUE(c.gtAfterPage());
    c.setProperty("gtAfterPage", false);
    EXPECT_EQ(c.lastErrorNumber(), PavoError::SetNotPermitted);
    EXPECT_TRUE(c.gtAfterPage());
}

// The members return empty values even though the number has a font of its own. Its size is read
// from the record instead, where it is 14.
TEST_F(PageFlowRecords, ThePageNumberFontMembersAnswerNothing)
{
    PavoPP1LTR& c = started();
    EXPECT_EQ(c.fxFontnameNumberpage(), QString());
    EXPECT_FLOAT_EQ(c.fxFontsizeNumberpage(), 0);
    EXPECT_EQ(c.fxForecolorNumberpage(), 0);
    EXPECT_FALSE(c.fxFontboldNumberpage());
    c.printLastPage();
    EXPECT_FLOAT_EQ(records().at(0).fontSize, 14);
}

// The page flow alone, on its own job files: the page list, the formatting
// indicator and recording's part of the end of the job.
class PageFlowCore : public DispatcherOnJobFiles {
protected:
    void SetUp() override
    {
        // The base prepares the job files first; the values below describe the fallback page, so
        // the numbers match those of the control tests.
        DispatcherOnJobFiles::SetUp();
        geometry.leftMargin = kMargin;
        geometry.rightMargin = kMargin;
        geometry.pageTopY = kTopY;
        geometry.bottomMargin = 1984.5f;
        geometry.pageHeight = 16848;
        // The number line is worked out from the page height and the bottom margin, so both must
        // be set before this call.
        geometry.placeNumberLine();
        canvas.setScaleSize(kScaleWidth, 16171);
        canvas.setCurrentY(kTopY);
        job.firstPageNumber = 1;
        state.startJob();
    }

    void body()
    {
        // One record per call, straight through the dispatcher. With the page number that makes
        // two records for each numbered page.
        dispatcher.dispatch(PrintItem::plainText(QStringLiteral("body"), true));
    }

    // Members are built in the order they are declared, and each takes the ones above it: headers
    // needs placement and headerSlots, flow needs all that comes before it. Changing the order
    // would hand over objects not yet constructed.
    TextPlacement placement{dispatcher, geometry};
    PageFlowState state;
    HeaderSlots headerSlots;
    PageHeaders headers{dispatcher, placement, drawing, job, headerSlots};
    PageFlow flow{dispatcher, placement, drawing, job, geometry, state, headers};
};

TEST_F(PageFlowCore, ThePageListNamesEveryPageButAnEmptyLastOne)
{
    job.firstPageNumber = 5;
    for (int page = 0; page < 3; ++page) {
        body();
        flow.printPage();
    }
    // The indicator counts pages, so it says 3, while the number printed on that page is 7.
    EXPECT_EQ(state.indicator.caption, QStringLiteral("Formating Page 3"));
    EXPECT_TRUE(state.indicator.visible);
    flow.printLastPage();

    const std::vector<QString> expected{QStringLiteral("Page Number 5"), QStringLiteral("Page Number 6"),
                                        QStringLiteral("Page Number 7")};
    EXPECT_EQ(state.pageList.entries, expected);
    EXPECT_EQ(state.pageList.selected, 0);
    EXPECT_EQ(job.pagesFinished, 3);
    // Entry 0 is a fixed start and entry n holds the last record of page n. Each page has a text
    // and a number, hence 2, 4, 6. The empty fourth page adds no entry.
    EXPECT_EQ(job.pageLastRecord, (std::vector<RecordNumber>{0, 2, 4, 6}));
    // The end flags are indexed by record number, so they stand on the page numbers at 2, 4 and 6
    // and not on the texts before them.
    EXPECT_TRUE(job.pageEndFlags.at(2) && job.pageEndFlags.at(4) && job.pageEndFlags.at(6));
    EXPECT_FALSE(job.pageEndFlags.at(1) || job.pageEndFlags.at(3) || job.pageEndFlags.at(5));
    EXPECT_EQ(job.pageIndex, 0);
    EXPECT_TRUE(job.afterPage);
    EXPECT_FALSE(state.indicator.visible);
}

// The second page has text, so printLastPage ends it like printPage: two pages of two records, the
// last one being record 4.
TEST_F(PageFlowCore, ALastPageWithTextIsFinishedAndListed)
{
    body();
    flow.printPage();
    body();
    flow.printLastPage();
    EXPECT_EQ(state.pageList.entries.size(), 2u);
    EXPECT_EQ(job.pagesFinished, 2);
    EXPECT_EQ(job.pageLastRecord.back(), 4);
    EXPECT_EQ(job.recordCount, 4);
}

// The first page end leaves the caption empty but still counts the page, so the next caption says
// 2. Just the second page writes a number, hence one record.
TEST_F(PageFlowCore, SuppressedPageNumbersLeaveTheIndicatorAlone)
{
    state.suppressPageNumbers = true;
    state.formattingPrefix = QStringLiteral("Seite ");
    flow.printPage();
    EXPECT_EQ(state.indicator.caption, QString());
    state.suppressPageNumbers = false;
    flow.printPage();
    EXPECT_EQ(state.indicator.caption, QStringLiteral("Seite 2"));
    EXPECT_EQ(job.recordCount, 1);
}

TEST_F(PageFlowCore, The32768thPageFailsAndLeavesTheJobAsItWas)
{
    // Without numbers the empty pages write no records, so the page limit is reached and not the
    // record limit.
    state.suppressPageNumbers = true;
    for (int page = 0; page < kMaxPages; ++page)
        flow.printPage();
    ASSERT_EQ(job.pagesFinished, kMaxPages);

    EXPECT_EQ(errorOf([&] { flow.printPage(); }), PavoError::Overflow);
    EXPECT_EQ(job.pagesFinished, kMaxPages);
    EXPECT_EQ(job.pageIndex, kMaxPages);
    // One more than the pages, for the entry 0 before the first page.
    EXPECT_EQ(job.pageLastRecord.size(), static_cast<std::size_t>(kMaxPages) + 1);
    EXPECT_TRUE(job.afterPage);

    // The job can still be ended after the failure: the page in hand is empty, so no further page
    // has to be finished.
    flow.printLastPage();
    EXPECT_EQ(state.pageList.entries.size(), static_cast<std::size_t>(kMaxPages));
    EXPECT_EQ(state.pageList.entries.back(), QStringLiteral("Page Number 32767"));
}

// The room for both records is checked before the first is written. Otherwise the row would take
// the last place, the number would fail, and a page would be left half ended.
TEST_F(PageFlowCore, APageEndThatWouldPassTheRecordLimitWritesNothing)
{
    // Only the counter is raised, the files stay empty. An item count of 0 afterwards therefore
    // proves that nothing was written.
    job.recordCount = kMaxRecords - 1; // room for one more record
    state.lineAboveChar = QLatin1Char('=');  // the row and the number need two
    // Row and number use fonts of their own, so an unchanged size shows that the refusal came
    // before the canvas was touched.
    const float fontSize = canvas.fontSize();

    EXPECT_EQ(errorOf([&] { flow.printPage(); }), PavoError::Overflow);
    EXPECT_EQ(job.recordCount, kMaxRecords - 1);
    EXPECT_EQ(job.pagesFinished, 0);
    EXPECT_EQ(job.pageIndex, 0);
    EXPECT_EQ(files.itemCount(), 0);
    EXPECT_FLOAT_EQ(canvas.fontSize(), fontSize);
}

} // namespace
} // namespace Pavo::Internal::test
