// The header block, on the deterministic surface: a slot's default font is
// 12 points, so a character is 120 twips wide and a line 288 twips high.
// The fallback page: logical width 11150, margins 850.5, page top 850.5.

#include "../support/ControlFixture.h"

#include "../../control/recording/Windows1252.h"

#include <functional>

namespace Pavo::Internal::test {
namespace {

constexpr float kTopY = 850.5f;
constexpr float kMargin = 850.5f;
constexpr float kScaleWidth = 11150;
constexpr float kLine = 288;

// The stored text is padded with blanks; they are cut here so that tests compare the words. A text
// of blanks alone becomes empty.
std::string text(const PrintItemRecord& r) { return r.itemText.substr(0, r.itemText.find_last_not_of(' ') + 1); }

int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const PavoError& e) {
        // An exception of another type is not caught here and reaches the test framework.
        return e.number();
    }
    return 0;
}

// Header is off unless it is set, and PrintHeader then does nothing. Tests that need the block
// therefore begin with withHeader(), which starts a job and switches it on. The setting outlives a
// later job start.
class PageHeaders : public ControlFixture {
protected:
    PavoPP1LTR& withHeader()
    {
        PavoPP1LTR& c = started();
        c.setHeader(true);
        return c;
    }
};

// The switch is tested by its effect on the page: with it off, the filled slot adds no record and
// the page keeps its just-started state, so later code can still tell that nothing stands on it.
TEST_F(PageHeaders, WithHeaderFalseNothingIsPrintedAndThePageStaysJustStarted)
{
    PavoPP1LTR& c = started();
    c.fxNameHeader(1, QStringLiteral("Title"));
    c.printPage();
    ASSERT_TRUE(c.gtAfterPage());
    c.PrintHeader();
    EXPECT_EQ(records().size(), 1u); // the page number of page 1
    EXPECT_TRUE(c.gtAfterPage());
    EXPECT_FALSE(c.Header());
}

TEST_F(PageHeaders, TheHeaderPropertyIsSetOnlyAtRunTime)
{
    PavoPP1LTR& c = started();
    c.setHeader(true);
    EXPECT_TRUE(c.Header());
    EXPECT_EQ(container->timesChanged(QStringLiteral("Header")), 1);
    container->setDesignMode(true);
    EXPECT_EQ(errorOf([&] { c.setHeader(false); }), PavoError::SetNotPermitted);
    EXPECT_TRUE(c.Header());
}

// The flow goes from 850.5 by lines of 288. Slot 1 ends at 1138.5, two lines before slot 2 put it
// at 1714.5, and slots 3, 4 and 5 stand at 2002.5, 2290.5 and 2578.5. Slot 6 ends its line at
// 3154.5.
TEST_F(PageHeaders, LinesFlowFromWhereTheBlockStartsWithTheirAlignments)
{
    PavoPP1LTR& c = withHeader();
    // Ends page 1 first, so the block is recorded on page 2 and starts at its top.
    c.printPage();
    c.fxNameHeader(1, QStringLiteral("  Title  "));
    c.fxCurXHeader(1, 1000);
    c.fxNameHeader(2, QStringLiteral("Sub"));
    c.fxLinesBeforeHeader(2, 2);
    c.fxNameHeader(3, QStringLiteral("Right "));
    c.fxAlignHeader(3, Pavo::A1_AlignRight);
    c.fxNameHeader(4, QStringLiteral("Edge"));
    // This X has no effect: the left alignment set next wins and puts the text at 0.
    c.fxCurXHeader(4, 2000);
    c.fxAlignHeader(4, Pavo::A3_AlignLeft);
    c.fxNameHeader(5, QStringLiteral("Mid"));
    c.fxAlignHeader(5, Pavo::A2_AlignCenter);
    c.fxNameHeader(6, QStringLiteral("never"));
    // A value outside the alignment list. Together with the picture kind it makes a slot that has
    // a text but records nothing, and the flow must still move past it.
    c.fxAlignHeader(6, static_cast<Pavo::AlignType>(7));
    c.fxKindOfHeader(6, Pavo::K1_KindOfPicture);
    // A slot of blanks counts as unused. It gives neither a record nor a line end, which is why
    // the end below is eight lines down and not nine.
    c.fxNameHeader(7, QStringLiteral("   "));
    c.PrintHeader();

    auto rs = records();
    rs.erase(rs.begin()); // the page number of page 1
    ASSERT_EQ(rs.size(), 5u);
    for (const auto& r : rs) {
        EXPECT_EQ(r.kind, 1);
        EXPECT_EQ(r.pageNo, 2);
    }
    EXPECT_EQ(text(rs[0]), "Title"); // the words alone
    EXPECT_FLOAT_EQ(rs[0].curX, 1000);
    EXPECT_FLOAT_EQ(rs[0].curY, kTopY);
    EXPECT_EQ(rs[0].noCenter, 0);
    EXPECT_FLOAT_EQ(rs[1].curY, kTopY + kLine + 2 * kLine);
    EXPECT_EQ(text(rs[2]), "Right");
    // Five characters of 120 twips without the trailing blank: 11150 - 850.5 - 600 = 9699.5.
    EXPECT_FLOAT_EQ(rs[2].curX, kScaleWidth - kMargin - 5 * 120); // ends at the right margin
    EXPECT_EQ(rs[2].noCenter, 1);
    EXPECT_FLOAT_EQ(rs[3].curX, 0);                                // the page edge, not the margin
    EXPECT_EQ(rs[3].noCenter, 0);
    // (11150 - 1701 - 360) / 2 + 850.5 = 5395.
    EXPECT_FLOAT_EQ(rs[4].curX, (kScaleWidth - 2 * kMargin - 3 * 120) / 2 + kMargin);
    EXPECT_EQ(rs[4].alignH, 2);

    // Slot 6 printed nothing but kept its line end; the flow stands on whole
    // twips (3154.5 rounds to even) and the page is no longer just started.
    const float end = kTopY + 8 * kLine;
    EXPECT_FLOAT_EQ(c.CurrentY(), std::nearbyint(end));
    EXPECT_FLOAT_EQ(canvas->currentY(), std::nearbyint(end));
    EXPECT_FLOAT_EQ(c.CurrentX(), 0);
    EXPECT_FALSE(c.gtAfterPage());
}

// The default of one line end after a slot is set to 0, so slot 2 begins at the same Y. Its own X
// keeps the two texts apart.
TEST_F(PageHeaders, ASlotWithoutLineEndsAfterSharesItsLineWithTheNext)
{
    PavoPP1LTR& c = withHeader();
    c.fxNameHeader(1, QStringLiteral("Left"));
    c.fxEnterAfterHeader(1, 0);
    c.fxNameHeader(2, QStringLiteral("Right"));
    c.fxCurXHeader(2, 5000);
    c.PrintHeader();
    const auto rs = records();
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_FLOAT_EQ(rs[0].curY, rs[1].curY);
    EXPECT_FLOAT_EQ(rs[0].curX, 0);
    EXPECT_FLOAT_EQ(rs[1].curX, 5000);
}

// These slots print at fixed places after the header block and the flow is put back afterwards.
// Only "Head" moves it: 850.5 + 288 = 1138.5, which rounds to the even 1138, where the body
// starts.
TEST_F(PageHeaders, AnyHeaderSlotsDoNotMoveTheFlow)
{
    PavoPP1LTR& c = withHeader();
    c.fxNameHeader(1, QStringLiteral("Head"));
    c.fxNameAnyHeader(1, QStringLiteral("Fixed"));
    c.fxCurXAnyHeader(1, 100);
    c.fxCurYAnyHeader(1, 300);
    c.fxNameAnyHeader(2, QStringLiteral("Far right"));
    c.fxCurYAnyHeader(2, 600);
    c.fxAlignAnyHeader(2, Pavo::A1_AlignRight);
    c.PrintHeader();
    c.printText(QStringLiteral("body"), Pavo::A1_StayWhereYouAre);

    const auto rs = records();
    ASSERT_EQ(rs.size(), 4u);
    EXPECT_FLOAT_EQ(rs[1].curX, 100);
    EXPECT_FLOAT_EQ(rs[1].curY, 300);
    EXPECT_FLOAT_EQ(rs[2].curY, 600);
    // Nine characters of 120 twips end at the right margin: 11150 - 850.5 - 1080 = 9219.5.
    EXPECT_FLOAT_EQ(rs[2].curX, kScaleWidth - kMargin - 9 * 120);
    EXPECT_EQ(text(rs[3]), "body");
    EXPECT_FLOAT_EQ(rs[3].curX, 0);
    EXPECT_FLOAT_EQ(rs[3].curY, std::nearbyint(kTopY + kLine));
}

// The fixed slots print last, so the canvas keeps the name and size of "Stamp". Bold, italic,
// underline and colour are reset, or they would carry over into what is printed next.
TEST_F(PageHeaders, AfterTheBlockTheCanvasIsPlainBlackInTheLastSlotsFont)
{
    PavoPP1LTR& c = withHeader();
    c.fxNameHeader(1, QStringLiteral("First"));
    c.fxFontNameHeader(1, QStringLiteral("Times New Roman"));
    c.fxFontsizeHeader(1, 16);
    c.fxFontBoldHeader(1, true);
    c.fxFontItalicHeader(1, true);
    c.fxFontUnderlineHeader(1, true);
    c.fxForecolorHeader(1, 0x0000FF);
    c.fxNameAnyHeader(1, QStringLiteral("Stamp"));
    c.fxFontNameAnyHeader(1, QStringLiteral("  Courier New "));
    c.fxFontsizeAnyHeader(1, 9);
    c.fxFontBoldAnyHeader(1, true);
    c.fxFontUnderlineAnyHeader(1, true);
    c.fxFontItalicAnyHeader(1, true);
    c.fxForecolorAnyHeader(1, 0x00FF00);
    c.fxKindOfAnyHeader(1, Pavo::K1_KindOfPicture);
    c.PrintHeader();

    const auto rs = records();
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_EQ(rs[0].fontName, fixedField("Times New Roman", 25));
    EXPECT_FLOAT_EQ(rs[0].fontSize, 16);
    EXPECT_TRUE(rs[0].fontBold && rs[0].fontItalic && rs[0].fontUnderline);
    EXPECT_EQ(rs[0].foreColor, 0x0000FF);
    EXPECT_EQ(rs[1].fontName, fixedField("Courier New", 25));
    EXPECT_EQ(rs[1].foreColor, 0x00FF00);
    EXPECT_TRUE(rs[1].fontUnderline);
    EXPECT_EQ(rs[1].kind, 1); // printed as text whatever its kind

    EXPECT_FALSE(canvas->fontBold());
    EXPECT_FALSE(canvas->fontItalic());
    EXPECT_FALSE(canvas->fontUnderline());
    EXPECT_EQ(canvas->foreColor(), 0);
    EXPECT_EQ(canvas->fontName(), QStringLiteral("Courier New"));
    EXPECT_FLOAT_EQ(canvas->fontSize(), 9);
}

// Header slots run from 1 to 30, the fixed ones from 1 to 20. Each setter gets a value that is
// valid in itself, so the slot number alone can cause the error.
TEST_F(PageHeaders, ASlotOutsideItsRangeFailsAndStoresNothing)
{
    PavoPP1LTR& c = withHeader();
    using Setter = std::function<void(int16_t)>;
    const std::vector<Setter> headerSetters{
        [&](int16_t x) { c.fxNameHeader(x, QStringLiteral("x")); },
        [&](int16_t x) { c.fxFontNameHeader(x, QStringLiteral("Arial")); },
        [&](int16_t x) { c.fxFontsizeHeader(x, 10); },
        [&](int16_t x) { c.fxFontBoldHeader(x, true); },
        [&](int16_t x) { c.fxFontUnderlineHeader(x, true); },
        [&](int16_t x) { c.fxFontItalicHeader(x, true); },
        [&](int16_t x) { c.fxForecolorHeader(x, 255); },
        [&](int16_t x) { c.fxAlignHeader(x, Pavo::A2_AlignCenter); },
        [&](int16_t x) { c.fxKindOfHeader(x, Pavo::K1_KindOfPicture); },
        [&](int16_t x) { c.fxCurXHeader(x, 100); },
        [&](int16_t x) { c.fxEnterAfterHeader(x, 2); },
        [&](int16_t x) { c.fxLinesBeforeHeader(x, 2); },
    };
    const std::vector<Setter> anyHeaderSetters{
        [&](int16_t x) { c.fxNameAnyHeader(x, QStringLiteral("x")); },
        [&](int16_t x) { c.fxFontNameAnyHeader(x, QStringLiteral("Arial")); },
        [&](int16_t x) { c.fxFontsizeAnyHeader(x, 10); },
        [&](int16_t x) { c.fxFontBoldAnyHeader(x, true); },
        [&](int16_t x) { c.fxFontUnderlineAnyHeader(x, true); },
        [&](int16_t x) { c.fxFontItalicAnyHeader(x, true); },
        [&](int16_t x) { c.fxForecolorAnyHeader(x, 255); },
        [&](int16_t x) { c.fxAlignAnyHeader(x, Pavo::A2_AlignCenter); },
        [&](int16_t x) { c.fxKindOfAnyHeader(x, Pavo::K1_KindOfPicture); },
        [&](int16_t x) { c.fxCurXAnyHeader(x, 100); },
        [&](int16_t x) { c.fxCurYAnyHeader(x, 100); },
    };
    for (std::size_t i = 0; i < headerSetters.size(); ++i) {
        for (const int16_t x : {int16_t(0), int16_t(31), int16_t(-1)})
            EXPECT_EQ(errorOf([&] { headerSetters[i](x); }), PavoError::SubscriptOutOfRange) << i << " at " << x;
        // The same setter with the same value passes on the last slot, which shows that the limit
        // is exactly 30 and that the value was not the reason for the refusal.
        EXPECT_EQ(errorOf([&] { headerSetters[i](30); }), 0) << i;
    }
    for (std::size_t i = 0; i < anyHeaderSetters.size(); ++i) {
        for (const int16_t x : {int16_t(0), int16_t(21)})
            EXPECT_EQ(errorOf([&] { anyHeaderSetters[i](x); }), PavoError::SubscriptOutOfRange) << i << " at " << x;
        EXPECT_EQ(errorOf([&] { anyHeaderSetters[i](20); }), 0) << i;
    }
    // Slots 30 and 20 did take the text "x". The job start empties them, so the block that follows
    // has nothing to print.
    c.StartPavoPrintPreview();
    c.setHeader(true);
    c.PrintHeader();
    EXPECT_TRUE(records().empty());
}

// Fonts and colours are checked in the setter. A refused value leaves the slot's default in place,
// so the text still prints, at 12 points in black.
TEST_F(PageHeaders, AFontTheCanvasCannotUseIsRefusedAndTheSlotKeepsItsOwn)
{
    PavoPP1LTR& c = withHeader();
    c.fxNameHeader(1, QStringLiteral("kept"));
    EXPECT_EQ(errorOf([&] { c.fxFontNameHeader(1, QStringLiteral("NoSuchFont")); }), PavoError::InvalidArgument);
    EXPECT_EQ(errorOf([&] { c.fxFontsizeHeader(1, 0.5f); }), PavoError::InvalidArgument);
    EXPECT_EQ(errorOf([&] { c.fxForecolorHeader(1, -5); }), PavoError::InvalidArgument);
    EXPECT_EQ(errorOf([&] { c.fxFontNameAnyHeader(1, QString()); }), PavoError::InvalidArgument);
    c.PrintHeader();
    const auto r = records().at(0);
    EXPECT_EQ(r.fontName, fixedField("Ms Sans Serif", 25));
    EXPECT_FLOAT_EQ(r.fontSize, 12);
    EXPECT_EQ(r.foreColor, 0);
}

// The start clears text, alignment, bold, size and the line ends after a slot, and these fall back
// to their defaults. The X of a header slot and the X and Y of a fixed slot stay, so a new text
// appears at the old place.
TEST_F(PageHeaders, AJobStartEmptiesTheSlotsButKeepsKindsAndPositions)
{
    PavoPP1LTR& c = withHeader();
    c.fxNameHeader(1, QStringLiteral("old"));
    c.fxCurXHeader(1, 3000);
    c.fxAlignHeader(1, Pavo::A2_AlignCenter);
    c.fxFontBoldHeader(1, true);
    c.fxFontsizeHeader(1, 20);
    c.fxEnterAfterHeader(1, 3);
    c.fxNameAnyHeader(1, QStringLiteral("old"));
    c.fxCurXAnyHeader(1, 400);
    c.fxCurYAnyHeader(1, 500);

    c.StartPavoPrintPreview();
    // This prints nothing but still rounds the flow: 850.5 becomes the even 850. Slot 1 of the
    // next block therefore stands at 850 and slot 2 at 1138.
    c.PrintHeader();
    EXPECT_TRUE(records().empty());

    c.fxNameHeader(1, QStringLiteral("new"));
    c.fxNameHeader(2, QStringLiteral("next"));
    c.fxNameAnyHeader(1, QStringLiteral("fixed"));
    c.PrintHeader();
    const auto rs = records();
    ASSERT_EQ(rs.size(), 3u);
    EXPECT_FLOAT_EQ(rs[0].curX, 3000);
    EXPECT_EQ(rs[0].alignH, 0);
    EXPECT_FALSE(rs[0].fontBold);
    EXPECT_FLOAT_EQ(rs[0].fontSize, 12);
    // The empty block before left the flow on whole twips.
    EXPECT_FLOAT_EQ(rs[0].curY, std::nearbyint(kTopY));
    EXPECT_FLOAT_EQ(rs[1].curY, std::nearbyint(kTopY) + kLine); // one line end after
    EXPECT_FLOAT_EQ(rs[2].curX, 400);
    EXPECT_FLOAT_EQ(rs[2].curY, 500);
}

} // namespace
} // namespace Pavo::Internal::test
