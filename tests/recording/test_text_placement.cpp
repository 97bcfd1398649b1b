// Texts placed for the host: centred, against a margin, between two points
// and in mixed-language lines, on the deterministic surface (at 12 points a
// character is 120 twips wide and a line 288 twips high).

#include "../support/ControlFixture.h"

#include "../../control/recording/NumberField.h"
#include "../../control/recording/Windows1252.h"

namespace Pavo::Internal::test {
namespace {

class TextPlacementTest : public ControlFixture {
protected:
    // Starts a job at 12 points and reads the page measures the tests calculate with. Call it
    // first in a test: until then sw, left and right are 0.
    PavoPP1LTR& start()
    {
        PavoPP1LTR& c = started();
        c.setFontSize(12);
        sw = canvas->scaleWidth();
        left = c.gtLeftMargin();
        right = c.gtRightMargin();
        return c;
    }

    float sw = 0;
    float left = 0;
    float right = 0;
};

TEST_F(TextPlacementTest, RightITEndsTheVisibleCharactersAtTheRightMargin)
{
    PavoPP1LTR& c = start();
    // A position that RightIT must ignore, since it works from the right margin.
    c.setCurrentX(300);
    c.RightIT(QStringLiteral("Total   "), Pavo::A1_StayWhereYouAre);
    const auto r = records().at(0);
    // The text is placed by its 5 visible characters, 600 twips before the margin. The 3 blanks
    // then run 360 twips past it, which the end position below confirms.
    EXPECT_FLOAT_EQ(r.curX, sw - right - 5 * 120);
    EXPECT_EQ(r.itemText, fixedField("Total", 180));
    EXPECT_EQ(r.alignH, 1);
    EXPECT_EQ(r.noCenter, 1);
    // The blanks are written after the margin.
    EXPECT_FLOAT_EQ(c.gtStartCurX() + 5 * 120, sw - right);
    EXPECT_FLOAT_EQ(c.gtEndCurX(), sw - right + 3 * 120);
}

TEST_F(TextPlacementTest, LeftITIgnoresCurrentXAndTheNextTextFollowsIt)
{
    PavoPP1LTR& c = start();
    // Far from the left margin, so a LeftIT that used CurrentX would fail. The next text starts 2
    // * 120 twips after the margin, and its noCenter is 0 again because the mark belongs to the
    // placed item alone.
    c.setCurrentX(5000);
    c.LeftIT(QStringLiteral("ab"), Pavo::A1_StayWhereYouAre);
    c.printText(QStringLiteral("c"), Pavo::A1_StayWhereYouAre);
    const auto rs = records();
    EXPECT_FLOAT_EQ(rs[0].curX, left);
    EXPECT_EQ(rs[0].alignH, 3);
    EXPECT_EQ(rs[0].noCenter, 1);
    EXPECT_FLOAT_EQ(rs[1].curX, left + 240);
    EXPECT_EQ(rs[1].noCenter, 0);
}

TEST_F(TextPlacementTest, CenterITCentersBetweenTheMarginsEvenWhenWiderThanThey)
{
    PavoPP1LTR& c = start();
    // The number of whole characters that fit between the margins. Four more make the text too
    // wide, and half of the excess goes to each side, so it starts 180 to 240 twips left of the
    // margin.
    const auto between = static_cast<int>((sw - left - right) / 120);
    for (const int chars : {4, between + 4}) {
        c.centerIT(QString(chars, QLatin1Char('m')), Pavo::A2_JumpToNextLine);
        const auto r = records().back();
        const float width = static_cast<float>(chars) * 120;
        EXPECT_FLOAT_EQ(r.curX, (sw - left - right - width) / 2 + left) << chars;
        EXPECT_EQ(r.kind, 2);
        EXPECT_EQ(r.alignH, 2);
        EXPECT_EQ(r.noCenter, 0);
    }
    EXPECT_LT(records().back().curX, left);
    EXPECT_GT(records().back().curX, 0);
}

TEST_F(TextPlacementTest, OnlyJumpToNextLineEndsThePlacedLine)
{
    PavoPP1LTR& c = start();
    // Of these values 2 alone gives kind 2. The others, named or not, leave the line open as kind
    // 1.
    for (const int entr : {1, 2, 0, 3, 13})
        c.centerIT(QStringLiteral("x"), static_cast<Pavo::AfterPrintType>(entr));
    const auto rs = records();
    ASSERT_EQ(rs.size(), 5u);
    EXPECT_EQ(rs[0].kind, 1);
    EXPECT_EQ(rs[1].kind, 2);
    for (std::size_t i = 2; i < rs.size(); ++i)
        EXPECT_EQ(rs[i].kind, 1) << i;
}

TEST_F(TextPlacementTest, SpecialCenterStoresTheTextAndItsFourPoints)
{
    PavoPP1LTR& c = start();
    c.setCurrentX(700);
    c.SpecialCenter(1000, 4000.5f, QStringLiteral("  Head  "), Pavo::A1_StayWhereYouAre, 2500);
    const auto r = records().at(0);
    EXPECT_EQ(r.kind, 3);
    EXPECT_EQ(r.alignH, 0);
    EXPECT_FLOAT_EQ(r.curY, 2500);
    EXPECT_FLOAT_EQ(r.curX, 700);
    // The layout is 100 characters of trimmed text, four numbers right-aligned in 10 characters
    // each, and 40 blanks, 180 in all. The last point was not passed and is stored as 0.
    EXPECT_EQ(r.itemText, fitText("Head", 100) + "      1000    4000.5      2500         0" + std::string(40, ' '));
    // The fitted 100 characters are what the canvas writes.
    EXPECT_FLOAT_EQ(c.gtEndCurX() - c.gtStartCurX(), 100 * 120);
    EXPECT_FLOAT_EQ(c.CurrentY(), 2500);

    c.SpecialCenter(0, 10, QStringLiteral("x"), Pavo::A2_JumpToNextLine, 3000, 3300);
    EXPECT_EQ(records().at(1).kind, 4);
    // The third and fourth numbers start at 100 + 2 * 10 = 120.
    EXPECT_EQ(records().at(1).itemText.substr(120, 20), "      3000      3300");
    // The next line is counted from the upper point 3000 and one line height of 288; the lower
    // point 3300 plays no part.
    EXPECT_FLOAT_EQ(c.CurrentY(), 3000 + 288);
    c.SpecialCenter(0, 10, QStringLiteral("x"), static_cast<Pavo::AfterPrintType>(7), 3000);
    EXPECT_EQ(records().at(2).kind, 3);
}

TEST_F(TextPlacementTest, BlankSpecialCenterRecordsNothingAndKeepsTheCanvasY)
{
    PavoPP1LTR& c = start();
    c.setCurrentY(1234);
    // A text that is blank after trimming must return before the Y of 9000 is applied. Otherwise
    // the canvas would move without a record to explain it.
    c.SpecialCenter(1000, 4000, QStringLiteral("   "), Pavo::A2_JumpToNextLine, 9000);
    c.SpecialCenter(1000, 4000, QString(), Pavo::A1_StayWhereYouAre, 9000);
    EXPECT_TRUE(records().empty());
    EXPECT_FLOAT_EQ(canvas->currentY(), 1234);
    EXPECT_FLOAT_EQ(c.CurrentY(), 1234);
}

TEST_F(TextPlacementTest, MixedLanguagePiecesStayWhereTheyAreWritten)
{
    PavoPP1LTR& c = start();
    c.setCurrentX(2000);
    c.centerMixedLanguages(QStringLiteral("abc"));
    c.centerMixedLanguages(QStringLiteral("de"));
    const auto rs = records();
    EXPECT_EQ(rs[0].kind, 1);
    EXPECT_EQ(rs[0].alignH, 6);
    EXPECT_FLOAT_EQ(rs[0].curX, 2000);
    // The second piece starts where the first ended, 3 * 120 twips on. No centring happens at this
    // stage: alignH 6 marks the piece, and its X is stored as written.
    EXPECT_FLOAT_EQ(rs[1].curX, 2000 + 360);
    EXPECT_EQ(rs[1].noCenter, 0);
    EXPECT_FLOAT_EQ(c.gtEndCurX() - c.gtStartCurX(), 240);
}

} // namespace
} // namespace Pavo::Internal::test
