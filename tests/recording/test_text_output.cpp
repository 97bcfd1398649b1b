// Text output through the control: what each print call records and where it
// leaves the canvas, on the deterministic surface (a character is 10 twips
// per point wide, a line 24 twips per point high).

#include "../support/ControlFixture.h"

#include "../../control/recording/Windows1252.h"

#include <csignal>
#include <functional>

#include <sys/resource.h>

namespace Pavo::Internal::test {
namespace {

using TextOutput = ControlFixture;

// Stored texts are padded with blanks to a fixed width, so the tests compare them with the padding
// cut off. Leading blanks stay. For a text of blanks find_last_not_of gives npos, and npos + 1
// wraps to 0, so the result is empty.
std::string text(const PrintItemRecord& r) { return r.itemText.substr(0, r.itemText.find_last_not_of(' ') + 1); }

TEST_F(TextOutput, OneTextItemIsOneRecordOfKindOneOnPageOne)
{
    PavoPP1LTR& c = started();
    c.printText(QStringLiteral("Hello"), Pavo::A1_StayWhereYouAre);
    // One record takes 263 bytes in the file, so this size means exactly one was written. It is
    // asserted first because the field checks below need that record to exist.
    ASSERT_EQ(fileBytes("pavo.rpt").size(), 263);
    const auto r = records().at(0);
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.pageNo, 1);
    EXPECT_EQ(r.noCenter, 0);
    EXPECT_EQ(r.centered, 0);
    EXPECT_EQ(text(r), "Hello");
    EXPECT_EQ(r.fontName, fixedField("Ms Sans Serif", 25));
    EXPECT_FLOAT_EQ(r.curY, c.gtTopMargin());
    EXPECT_EQ(fileBytes("pavo.dfn").size(), 1024);
}

TEST_F(TextOutput, TextsThatStayOnTheLineFollowEachOther)
{
    PavoPP1LTR& c = started();
    // "ab" starts at 1000 and is 2 * 120 wide, so "cde" starts at 1240 and ends at 1240 + 3 * 120
    // = 1600.
    c.setFontSize(12); // 120 twips a character
    c.setCurrentX(1000);
    c.printText(QStringLiteral("ab"), Pavo::A1_StayWhereYouAre);
    c.printText(QStringLiteral("cde"), Pavo::A1_StayWhereYouAre);
    // The start and end positions describe the latest text, not the whole line; CurrentX moves on
    // to the end of it.
    EXPECT_FLOAT_EQ(c.gtStartCurX(), 1240);
    EXPECT_FLOAT_EQ(c.gtEndCurX(), 1240 + 360);
    EXPECT_FLOAT_EQ(c.CurrentX(), 1600);
    EXPECT_FLOAT_EQ(records().at(1).curX, 1240);
}

TEST_F(TextOutput, NegativeCurrentXContinuesAfterThePreviousTextAndKeepsMinusOneInTheRecord)
{
    PavoPP1LTR& c = started();
    c.setFontSize(12);
    c.setCurrentX(500);
    c.printText(QStringLiteral("abc"), Pavo::A2_JumpToNextLine);
    // The first text ran from 500 to 860 and then ended its line. With -1 the next text still
    // starts at 860, while its record keeps the -1 and not the position worked out from it.
    c.setCurrentX(-1);
    c.printText(QStringLiteral("d"), Pavo::A1_StayWhereYouAre);
    EXPECT_FLOAT_EQ(records().at(1).curX, -1);
    EXPECT_FLOAT_EQ(c.gtStartCurX(), 500 + 360);
}

TEST_F(TextOutput, EndingTheLineMovesDownAndKeepsTheStoredCurrentX)
{
    PavoPP1LTR& c = started();
    c.setFontSize(10); // 240 twips a line
    c.setCurrentX(700);
    // Taken before the print, because ending the line moves the canvas down by 10 * 24 twips.
    const float y = canvas->currentY();
    c.printText(QStringLiteral("x"), Pavo::A2_JumpToNextLine);
    EXPECT_EQ(records().at(0).kind, 2);
    // The two X positions part here: the control keeps the host's 700 although the canvas itself
    // has gone back to 0.
    EXPECT_FLOAT_EQ(c.CurrentX(), 700);
    EXPECT_FLOAT_EQ(canvas->currentX(), 0);
    EXPECT_FLOAT_EQ(c.CurrentY(), y + 240);
}

TEST_F(TextOutput, JumpToNextLineRecordsNothing)
{
    PavoPP1LTR& c = started();
    c.setFontSize(10);
    c.setCurrentY(2000);
    c.JumpToNextLine();
    // One line at 10 points is 240 twips, so 2000 becomes 2240. The move shows up in the Y of
    // later items and needs no record of its own.
    EXPECT_FLOAT_EQ(c.CurrentY(), 2240);
    EXPECT_TRUE(records().empty());
}

TEST_F(TextOutput, AnyOtherEndOfLineValueStaysOnTheLine)
{
    PavoPP1LTR& c = started();
    // None of these is A1_StayWhereYouAre or A2_JumpToNextLine. Each must be recorded as kind 1,
    // the kind of a text that stays on its line.
    for (const int entr : {7, 0, 3, 11, 15, -1})
        c.printText(QStringLiteral("t"), static_cast<Pavo::AfterPrintType>(entr));
    const auto rs = records();
    ASSERT_EQ(rs.size(), 6u);
    for (const auto& r : rs)
        EXPECT_EQ(r.kind, 1);
}

TEST_F(TextOutput, LongTextIsWrittenWholeButStoredCutTo180)
{
    PavoPP1LTR& c = started();
    c.setFontSize(1); // 10 twips a character
    c.setCurrentX(0);
    c.printText(QString(200, QLatin1Char('w')), Pavo::A1_StayWhereYouAre);
    // The record holds at most 180 characters, but the canvas advances by all 200: 200 * 10 = 2000
    // twips. An end position taken from the stored text would be 1800, and the next text would
    // overlap this one.
    EXPECT_EQ(records().at(0).itemText, std::string(180, 'w'));
    EXPECT_FLOAT_EQ(c.gtEndCurX(), 2000);
}

TEST_F(TextOutput, RecordsCaptureTheCanvasFontButNotStoredOnlyProperties)
{
    PavoPP1LTR& c = started();
    // The blanks around the name test two paths: the record gets the trimmed name of the canvas
    // font, while the property returns the string just as the host set it.
    c.setFontName(QStringLiteral("  Courier New  "));
    c.setFontSize(9.5f);
    c.setFontBold(true);
    c.setFontItalic(true);
    c.setFontUnderline(true);
    c.setForeColor(0x0000FF);
    // Strikethrough and transparency change the property and notify the container but do not reach
    // the canvas, so the record below keeps false and true for them.
    c.setFontStrikethru(true);
    c.setFontTransparent(false);
    c.printText(QStringLiteral("x"), Pavo::A1_StayWhereYouAre);
    const auto r = records().at(0);
    EXPECT_EQ(r.fontName, fixedField("Courier New", 25));
    EXPECT_FLOAT_EQ(r.fontSize, 9.5f);
    EXPECT_TRUE(r.fontBold);
    EXPECT_TRUE(r.fontItalic);
    EXPECT_TRUE(r.fontUnderline);
    EXPECT_EQ(r.foreColor, 0x0000FF);
    EXPECT_FALSE(r.fontStrikethru);
    EXPECT_TRUE(r.fontTransparent) << "the canvas keeps drawing text over the page";
    EXPECT_TRUE(c.FontStrikethru());
    EXPECT_EQ(c.FontName(), QStringLiteral("  Courier New  "));
    EXPECT_EQ(container->timesChanged(QStringLiteral("FontStrikethru")), 1);
}

TEST_F(TextOutput, EachFontAttributeReachesItsOwnFieldAlone)
{
    // Pairs a setter with the record field it must reach, as member pointers, so that one loop can
    // check each attribute against the fields of the others too.
    struct Case {
        const char* name;
        void (PavoPP1LTR::*set)(bool);
        bool PrintItemRecord::*field;
    };
    const Case cases[] = {
        {"bold", &PavoPP1LTR::setFontBold, &PrintItemRecord::fontBold},
        {"italic", &PavoPP1LTR::setFontItalic, &PrintItemRecord::fontItalic},
        {"underline", &PavoPP1LTR::setFontUnderline, &PrintItemRecord::fontUnderline},
    };
    // The real canvas: it tells the record its font.
    PavoPP1LTR& c = started(Canvas::Qt);
    for (const Case& k : cases) {
        // All three are switched off first, because the attribute set in the previous round would
        // otherwise still be on and show up in this record.
        for (const Case& other : cases)
            (c.*other.set)(false);
        (c.*k.set)(true);
        c.printText(QString::fromLatin1(k.name), Pavo::A1_StayWhereYouAre);
    }
    const auto rs = records();
    ASSERT_EQ(rs.size(), std::size(cases));
    for (std::size_t i = 0; i < rs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Record i was printed with cases[i] switched on, so comparing addresses gives true for
        // that one field and false for the other two.
        for (const Case& other : cases)
            EXPECT_EQ(rs[i].*other.field, &other == &cases[i]) << other.name;
        EXPECT_FALSE(rs[i].fontStrikethru);
        EXPECT_TRUE(rs[i].fontTransparent);
    }
}

TEST_F(TextOutput, APositionChangeIsToldToTheContainerOnceUntilItSavesOrLoads)
{
    PavoPP1LTR& c = started();
    // Three rounds change both positions, yet the container hears of each property once. The third
    // record still has 200 and 400, so the new values are applied even when no notice is sent.
    for (int item = 0; item < 3; ++item) {
        c.setCurrentX(100.0f * static_cast<float>(item));
        c.setCurrentY(200.0f * static_cast<float>(item));
        c.printText(QStringLiteral("x"), Pavo::A1_StayWhereYouAre);
    }
    EXPECT_EQ(container->timesChanged(QStringLiteral("CurrentX")), 1);
    EXPECT_EQ(container->timesChanged(QStringLiteral("CurrentY")), 1);
    EXPECT_FLOAT_EQ(records().at(2).curX, 200);
    EXPECT_FLOAT_EQ(records().at(2).curY, 400);

    // A save leaves the window unchanged for the container: the next change is told again.
    c.writeProperties();
    // Two changes after the save add one notice, which takes the count for CurrentX from 1 to 2.
    // Loading has the same effect for CurrentY below.
    c.setCurrentX(5);
    c.setCurrentX(6);
    EXPECT_EQ(container->timesChanged(QStringLiteral("CurrentX")), 2);
    c.readProperties();
    c.setCurrentY(7);
    EXPECT_EQ(container->timesChanged(QStringLiteral("CurrentY")), 2);
    EXPECT_FLOAT_EQ(c.CurrentY(), 7);
}

TEST_F(TextOutput, IllegalValuesWarnOncePerPropertyAndFallBack)
{
    PavoPP1LTR& c = started();
    // The same illegal value is set twice, and further down two different illegal names are set.
    // Both times one warning appears, so what counts is the property and not the value.
    c.setFontSize(0);
    c.setFontSize(0);
    EXPECT_FLOAT_EQ(c.FontSize(), 12);
    EXPECT_FLOAT_EQ(canvas->fontSize(), 12);
    c.setFontName(QStringLiteral("NoSuchFont"));
    c.setFontName(QStringLiteral("NoSuchFont either"));
    EXPECT_EQ(c.FontName(), QStringLiteral("Ms Sans Serif"));
    // One above 0xFFFFFF, the largest 24-bit colour.
    c.setForeColor(0x01000000);
    EXPECT_EQ(c.ForeColor(), 0);

    // Five illegal assignments over three properties give three messages, each with one beep, in
    // the order in which the properties first went wrong.
    ASSERT_EQ(messages->shown.size(), 3u);
    EXPECT_EQ(messages->beeps, 3);
    EXPECT_EQ(messages->shown[0].text,
              QStringLiteral("You defined illegal FontSize\r\nSize less then 1.That FontSize, for now changed to 12.\r\n"
                             "Please contact your software supplier."));
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Warning);
    EXPECT_EQ(messages->shown[1].text,
              QStringLiteral("You defined illegal FontName.\r\nThat FontName, for now changed to Ms Sans Serif.\r\n"
                             "Please contact your software supplier."));
    EXPECT_EQ(messages->shown[2].text,
              QStringLiteral("You defined illegal ForeColor.\r\nThat ForeColor, for now changed to black.\r\n"
                             "Please contact your software supplier."));

    // The fallback has to reach the canvas as well as the property, since the record takes its
    // font name from there.
    c.printText(QStringLiteral("x"), Pavo::A1_StayWhereYouAre);
    EXPECT_EQ(records().at(0).fontName, fixedField("Ms Sans Serif", 25));
}

TEST_F(TextOutput, AJobGoesPastThe16BitRecordNumbersWithWholeRecords)
{
    // The file stores no record number: a job is not limited to 32767 items.
    constexpr int kItems = 32767 + 3;
    PavoPP1LTR& c = started();
    for (int i = 0; i < kItems; ++i)
        c.printText(QStringLiteral("x"), Pavo::A1_StayWhereYouAre);
    EXPECT_EQ(fileBytes("pavo.rpt").size(), qsizetype{263} * kItems);
    // Printing text does not break the page by itself, so even 32770 items remain on page 1.
    EXPECT_EQ(records().back().pageNo, 1);
}

TEST_F(TextOutput, PrintingWithoutAJobIsAClearError)
{
    // make() gives a control on which no job has been started, unlike started() in the other
    // tests.
    PavoPP1LTR& c = make();
    try {
        c.printText(QStringLiteral("x"), Pavo::A1_StayWhereYouAre);
        FAIL() << "expected an error";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::BadFileNameOrNumber);
    }
}

TEST_F(TextOutput, ProportionalYAppliesToTheNextItemOnly)
{
    PavoPP1LTR& c = started();
    c.setCurrentY(10000);
    // Asks for the next item's Y to be stored as its distance from the page-number line. Item "a"
    // uses the request up, so "b" is stored with the plain 10000 again.
    c.fxProporional_CurrentY(Pavo::P1_Proporional_To_currentYofPageNumber);
    c.printText(QStringLiteral("a"), Pavo::A1_StayWhereYouAre);
    c.printText(QStringLiteral("b"), Pavo::A1_StayWhereYouAre);
    const auto rs = records();
    EXPECT_EQ(rs[0].fromNumberLine, 1);
    EXPECT_FLOAT_EQ(rs[0].curY, c.currentYofPageNumber() - 10000);
    EXPECT_EQ(rs[1].fromNumberLine, 0);
    EXPECT_FLOAT_EQ(rs[1].curY, 10000);
}

// Files this process writes cannot grow past `bytes` while it lives; a write
// beyond fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    // The limit holds for the whole process and for any file it writes, so an instance should live
    // no longer than the call that has to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // The default action of SIGXFSZ ends the process, so the signal is ignored before the
        // limit is lowered.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old values keeps the hard limit. Lowering that too would stop an
        // unprivileged process from raising the soft limit again in the destructor.
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse order: while the low limit is still in force, the signal stays
    // ignored.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would restore the limit a second time, possibly while another instance still needs
    // it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

TEST_F(TextOutput, ACallWhoseRecordCannotBeWrittenLeavesTheDrawingStateAsItWas)
{
    struct Case {
        const char* name;
        std::function<void(PavoPP1LTR&)> call;
    };
    const std::vector<Case> cases{
        {"text ending the line", [](PavoPP1LTR& c) { c.printText(QStringLiteral("abc"), Pavo::A2_JumpToNextLine); }},
        {"text staying", [](PavoPP1LTR& c) { c.printText(QStringLiteral("abc"), Pavo::A1_StayWhereYouAre); }},
        {"right-aligned text", [](PavoPP1LTR& c) { c.RightIT(QStringLiteral("abc"), Pavo::A2_JumpToNextLine); }},
        {"left-aligned text", [](PavoPP1LTR& c) { c.LeftIT(QStringLiteral("abc"), Pavo::A1_StayWhereYouAre); }},
        {"text between two points",
         [](PavoPP1LTR& c) { c.SpecialCenter(0, 5000, QStringLiteral("abc"), Pavo::A2_JumpToNextLine, 3000, 4000); }},
        {"row ending the line",
         [](PavoPP1LTR& c) {
             auto where = Pavo::K0_StartAndEndPointAsDefined;
             c.fxPrintingChars(0, 500, 45, Pavo::PrintHorizontal, static_cast<Pavo::AfterPrintType>(0), where);
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Destroys the control of the previous case before a new one starts its job, so no case
        // inherits buffered records or a position from the one before.
        control.reset();
        PavoPP1LTR& c = started();
        c.setFontSize(10);
        c.setCurrentX(700);
        // Records are written out 64 at a time: the call's record is the
        // one that fills the buffer, and only the records before it fit.
        constexpr int kBefore = 63;
        // With the 62 texts of the loop this makes 63 records, so the call under test adds the
        // 64th.
        c.printText(QStringLiteral("first"), Pavo::A1_StayWhereYouAre);
        for (int i = 1; i < kBefore; ++i)
            c.printText(QStringLiteral("more"), Pavo::A1_StayWhereYouAre);
        // Both settings are still waiting for an item when the call fails: an X that differs from
        // the end of the last text, and the request for a Y measured from the page-number line. A
        // failed call must use up neither.
        c.setCurrentX(900);
        c.fxProporional_CurrentY(Pavo::P1_Proporional_To_currentYofPageNumber);
        const float x = c.CurrentX(), y = c.CurrentY();
        const float startX = c.gtStartCurX(), endX = c.gtEndCurX();
        const float canvasX = canvas->currentX(), canvasY = canvas->currentY();
        {
            // Room for exactly 63 records. The guard ends with this block, so the checks and the
            // next print below run without the limit.
            const FileSizeLimit full(static_cast<rlim_t>(kBefore * PrintItemRecord::kFileSize));
            EXPECT_THROW(each.call(c), PavoError);
        }
        EXPECT_FLOAT_EQ(c.CurrentX(), x);
        EXPECT_FLOAT_EQ(c.CurrentY(), y);
        EXPECT_FLOAT_EQ(c.gtStartCurX(), startX);
        EXPECT_FLOAT_EQ(c.gtEndCurX(), endX);
        EXPECT_FLOAT_EQ(canvas->currentX(), canvasX);
        EXPECT_FLOAT_EQ(canvas->currentY(), canvasY);
        EXPECT_EQ(records().size(), static_cast<std::size_t>(kBefore));

        // The next item is recorded as if the failed call had not been made,
        // the host's FromNumberLine still waiting for it.
        c.printText(QStringLiteral("next"), Pavo::A1_StayWhereYouAre);
        const auto rs = records();
        ASSERT_EQ(rs.size(), static_cast<std::size_t>(kBefore + 1));
        const PrintItemRecord& next = rs.back();
        EXPECT_EQ(next.itemText.substr(0, 4), "next");
        // X and Y must come from the canvas as it stood before the failure. The zero alignH and
        // noCenter further down show that RightIT or LeftIT has left none of its placement behind.
        EXPECT_FLOAT_EQ(next.curX, canvasX);
        EXPECT_EQ(next.fromNumberLine, 1);
        EXPECT_FLOAT_EQ(next.curY, c.currentYofPageNumber() - canvasY);
        EXPECT_EQ(next.alignH, 0);
        EXPECT_EQ(next.noCenter, 0);
    }
}

// Records gathered for the file and lost with a failed write leave the job:
// the next item takes the first lost number, so the file has no gap.
TEST_F(TextOutput, RecordsLostWithAFailedWriteLeaveTheJobWithoutAGap)
{
    PavoPP1LTR& c = started();
    constexpr int kKept = 10;
    {
        const FileSizeLimit full(static_cast<rlim_t>(kKept * PrintItemRecord::kFileSize));
        bool failed = false;
        // The records wait in the buffer, so the error comes with the 64th item and not with the
        // 11th, which is the first without room. Ten are kept and 54 are lost.
        for (int i = 0; i < 64 && !failed; ++i) {
            try {
                c.printText(QStringLiteral("item %1").arg(i), Pavo::A2_JumpToNextLine);
            } catch (const PavoError& e) {
                failed = true;
                // The message names the first record that did not fit, number 11. The blank after
                // the number keeps a longer one such as 110 from matching.
                EXPECT_TRUE(e.message().contains(QStringLiteral("record %1 ").arg(kKept + 1)))
                    << e.message().toStdString();
            }
        }
        EXPECT_TRUE(failed);
    }
    c.printText(QStringLiteral("after"), Pavo::A2_JumpToNextLine);
    const auto rs = records();
    ASSERT_EQ(rs.size(), static_cast<std::size_t>(kKept + 1));
    // Items count from 0, so the tenth record is "item 9". "after" follows it directly as the
    // eleventh.
    EXPECT_EQ(rs[kKept - 1].itemText.substr(0, 6), "item 9");
    EXPECT_EQ(rs.back().itemText.substr(0, 5), "after");
}

} // namespace
} // namespace Pavo::Internal::test
