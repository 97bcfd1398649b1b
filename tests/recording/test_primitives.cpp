// Lines, boxes, circles, pictures and character rows through the control:
// what each records, what it writes back into the caller's variables, where
// it leaves the canvas and what it tells the user, on the deterministic
// surface (a character is 10 twips per point wide, a line 24 twips per point
// high). Pictures are real files decoded by Qt.

#include "../support/ControlFixture.h"

#include "../../control/recording/NumberField.h"
#include "../../control/recording/PackedParameters.h"
#include "../../control/recording/Windows1252.h"

#include <QImage>

namespace Pavo::Internal::test {
namespace {

using Primitives = ControlFixture;

// Positions count from 1, as in the record layout: cut(s, 41, 5) takes indexes 40 to 44. A
// position of 0 would wrap round and make substr throw.
std::string cut(const std::string& s, std::size_t position, std::size_t width) { return s.substr(position - 1, width); }

// Each shape method with a draw width the test gives, right-aligned or not.
enum class Shape { Line, Box, Circle };

// The width is taken by reference and passed on as a variable, so the overload that writes back is
// chosen and the caller sees the corrected value.
void recordShape(PavoPP1LTR& c, Shape shape, int16_t& width, Pavo::AlignType al = Pavo::A0_AlignNone)
{
    switch (shape) {
    case Shape::Line: c.printLine(1000, 2000, 3000, 2000, 255, 13, 0, width, al); break;
    case Shape::Box: c.printBox(1000, 2000, 3000, 2500, 255, 0, 13, width, 5, al, QStringLiteral("in")); break;
    case Shape::Circle: c.printCircle(4000, 4000, 255, 0, 13, width, 0, 500, al); break;
    }
}

TEST_F(Primitives, DrawWidthBelowOneIsRecordedAsOneAndWrittenBack)
{
    PavoPP1LTR& c = started();
    struct Case {
        Shape shape;
        int16_t given;
        int16_t recorded;
    };
    // Values below 1 become 1, whether 0 or negative; 4 shows that a valid width passes unchanged.
    // Each shape has at least one case that needs the correction.
    const Case cases[] = {{Shape::Line, 0, 1}, {Shape::Box, -7, 1}, {Shape::Circle, 0, 1}, {Shape::Line, 4, 4}};
    for (const Case& k : cases) {
        int16_t width = k.given;
        recordShape(c, k.shape, width);
        EXPECT_EQ(width, k.recorded) << k.given;
        // Read back from the packed text, because the variable and the record must agree on the
        // corrected width.
        EXPECT_EQ(packed::readShape(records().back().itemText).drawWidth, k.recorded) << k.given;
    }
    // A literal takes the overload that writes nothing back.
    c.printLine(0, 0, 100, 0, 0, 13, 0, 0, Pavo::A0_AlignNone);
    // The four coordinates take 40 characters, so the width is in positions 41 to 45,
    // right-aligned.
    EXPECT_EQ(cut(records().back().itemText, 41, 5), "    1");
}

TEST_F(Primitives, ShapesAreRecordedPackedAndNotDrawnOnTheCanvas)
{
    PavoPP1LTR& c = started();
    c.setCurrentX(700);
    c.setCurrentY(3000);
    c.printBox(1000, 2000, 3000, 2500, 255, 2, 13, 2, 5, Pavo::A0_AlignNone, QStringLiteral("Total"));
    c.printLine(10, 20, 30.5f, 20, 0xFF0000, 7, 1, 3, Pavo::A0_AlignNone);
    c.printCircle(4000, 4500, 0x00FF00, 0, 13, 6, 0, 2000, Pavo::A0_AlignNone, 0xFF0000, 0.5f, 3.14159274f,
                  QStringLiteral("Name"), 1.0f / 6);
    const auto rs = records();
    ASSERT_EQ(rs.size(), 3u);

    // The packed text holds four coordinates of 10 characters, the draw width in 5, a colour in
    // 10, three values of 2, four of 5, a second colour in 10, the alignment at position 92 and
    // the caption from 93. The box's 2 and 13 therefore touch and read "213".
    EXPECT_EQ(rs[0].kind, 15);
    EXPECT_EQ(rs[0].itemText, fixedField("      1000      2000      3000      2500    2       255 213 5"
                                         "    0    0    0    0         00Total" + std::string(28, ' '),
                                         180));
    EXPECT_EQ(rs[1].kind, 16);
    EXPECT_EQ(rs[1].itemText, fixedField("        10        20      30.5        20    3  16711680 1 7 0"
                                         "    0    0    0    0         00",
                                         180));
    // Fractions are cut to their five characters, not rounded: 3.14159 becomes 3.141 and 1/6
    // becomes 0.166. The second colour, 0xFF0000, fills its field as 16711680, and the alignment 0
    // follows directly before the name.
    EXPECT_EQ(rs[2].kind, 17);
    EXPECT_EQ(rs[2].itemText, fixedField("      4000      4500         0         0    6     65280 013 0"
                                         " 2000  0.53.141"
                                         "0.166  167116800Name",
                                         180));
    // curX and curY of a shape hold the canvas position at the time of the call. The shape's own
    // coordinates are found only in the packed text.
    for (const auto& r : rs) {
        EXPECT_FLOAT_EQ(r.curX, 700);
        EXPECT_FLOAT_EQ(r.curY, 3000);
        EXPECT_EQ(r.noCenter, 0);
    }
    EXPECT_FLOAT_EQ(c.CurrentY(), 3000);
    EXPECT_FLOAT_EQ(canvas->currentX(), 700);
    // Recording a shape must not paint it: none of these operations reached the canvas, and its
    // position is where the test put it.
    for (const char* op : {"print", "newLine", "line", "box", "circle", "picture"})
        EXPECT_TRUE(canvas->callsOf(op).empty()) << op;
}

// An empty text has no width, so right alignment gives the right margin line itself and centering
// the middle between the margins. Right and left alignment take the shape out of later centering;
// a centered one stays in.
TEST_F(Primitives, AlignmentMovesTheCanvasXAsForAnEmptyText)
{
    PavoPP1LTR& c = started();
    const float sw = canvas->scaleWidth();
    const float left = c.gtLeftMargin();
    const float right = c.gtRightMargin();
    struct Case {
        Pavo::AlignType al;
        float x;
        int16_t noCenter;
    };
    const Case cases[] = {{Pavo::A1_AlignRight, sw - right, 1},
                          {Pavo::A2_AlignCenter, (sw - left - right) / 2 + left, 0},
                          {Pavo::A3_AlignLeft, left, 1}};
    for (const Shape shape : {Shape::Line, Shape::Box, Shape::Circle}) {
        for (const Case& k : cases) {
            // Put back before each call, so that the X checked below comes from this alignment and
            // not from the one before.
            c.setCurrentX(123);
            int16_t width = 1;
            recordShape(c, shape, width, k.al);
            const auto r = records().back();
            EXPECT_FLOAT_EQ(canvas->currentX(), k.x) << k.al;
            EXPECT_FLOAT_EQ(r.curX, k.x);
            EXPECT_EQ(r.alignH, k.al);
            EXPECT_EQ(cut(r.itemText, 92, 1), std::to_string(k.al));
            EXPECT_EQ(r.noCenter, k.noCenter);
        }
    }
}

// The X set by the box's alignment stays in force for the next item, so the text does not return
// to 500. The exclusion from centering does not carry over: it is used up by the box.
TEST_F(Primitives, TextAfterARightAlignedBoxStartsAtTheRightMarginLine)
{
    PavoPP1LTR& c = started();
    c.setCurrentX(500);
    c.printBox(1000, 2000, 3000, 2500, 255, 0, 13, 1, 5, Pavo::A1_AlignRight, QString());
    c.printText(QStringLiteral("after"), Pavo::A1_StayWhereYouAre);
    const auto rs = records();
    EXPECT_FLOAT_EQ(rs[1].curX, canvas->scaleWidth() - c.gtRightMargin());
    EXPECT_EQ(rs[0].noCenter, 1);
    EXPECT_EQ(rs[1].noCenter, 0);
}

TEST_F(Primitives, StyleOutsideSixteenBitsIsAnOverflowAndRecordsNothing)
{
    PavoPP1LTR& c = started();
    int16_t width = 0;
    try {
        c.printBox(0, 0, 10, 10, 0, 0, 70000, width, 1, Pavo::A0_AlignNone, QString());
        // Reached only if the call raised nothing; then the test fails here.
        FAIL() << "expected an overflow";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::Overflow);
        EXPECT_TRUE(e.message().contains(QStringLiteral("70000")));
    }
    // Still 0 and not corrected to 1: the style is checked before the width is written back, so a
    // refused call leaves the caller's variable alone.
    EXPECT_EQ(width, 0);
    EXPECT_TRUE(records().empty());
    // Nothing of the refused box is left pending.
    c.printText(QStringLiteral("x"), Pavo::A1_StayWhereYouAre);
    // Kind 1 is a plain text. A box left pending would have given this item the box's kind, 15.
    EXPECT_EQ(records().at(0).kind, 1);
}

// Qt finds a member by name and by the written argument types, so the reference arguments must be
// given as references, such as int16_t&. With plain types the write-back overload would not be the
// one matched.
TEST_F(Primitives, WriteBackMembersAreReachableByNameWithTheirWriteBack)
{
    PavoPP1LTR& c = started();
    int16_t width = 0;
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "printLine", Q_ARG(float, 0), Q_ARG(float, 0), Q_ARG(float, 100),
                                          Q_ARG(float, 0), Q_ARG(int32_t, 0), Q_ARG(int32_t, 13), Q_ARG(int32_t, 0),
                                          Q_ARG(int16_t&, width), Q_ARG(Pavo::AlignType, Pavo::A0_AlignNone)));
    EXPECT_EQ(width, 1);
    auto entr = Pavo::A1_StayWhereYouAre;
    // 9 is not in the list of placements, so the 0 that comes back can only have been written by
    // the call.
    auto where = static_cast<Pavo::WhereToPrintChars>(9);
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "fxPrintingChars", Q_ARG(float, 0), Q_ARG(float, 500), Q_ARG(int16_t, 45),
                                          Q_ARG(Pavo::DirectionOfPrintCharsType, Pavo::PrintHorizontal),
                                          Q_ARG(Pavo::AfterPrintType&, entr), Q_ARG(Pavo::WhereToPrintChars&, where)));
    EXPECT_EQ(entr, 13);
    EXPECT_EQ(where, Pavo::K0_StartAndEndPointAsDefined);
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "SpecialCenter", Q_ARG(float, 0), Q_ARG(float, 500),
                                          Q_ARG(QString, QStringLiteral("t")),
                                          Q_ARG(Pavo::AfterPrintType, Pavo::A1_StayWhereYouAre), Q_ARG(float, 900)));
    EXPECT_EQ(records().size(), 3u);
}

// Character rows ---------------------------------------------------------

TEST_F(Primitives, CharacterCodesUpTo255RecordARowAndLargerOnesOnlyAMessage)
{
    PavoPP1LTR& c = started();
    c.setFontSize(20);
    auto entr = Pavo::A1_StayWhereYouAre;
    auto where = Pavo::K0_StartAndEndPointAsDefined;
    c.fxPrintingChars(1000, 5000, 255, Pavo::PrintVertical, entr, where);
    ASSERT_EQ(records().size(), 1u);
    const auto r = records()[0];
    // The literal is split after \xFF because a hex escape takes in the digits that follow it, and
    // the 1 would become part of it. The 1 marks the vertical direction, and the two end points
    // take five characters each.
    EXPECT_EQ(r.itemText, fixedField("\xFF" "1        " " 1000 5000", 180));
    // The host's font was set to 20 points, yet this vertical row is recorded at 8.
    EXPECT_FLOAT_EQ(r.fontSize, 8);
    EXPECT_EQ(r.charsKind, 0);
    EXPECT_TRUE(messages->shown.empty());

    // The first call wrote a new value into entr. It is set back so that the check below shows
    // that the refused call left it alone.
    entr = Pavo::A1_StayWhereYouAre;
    c.fxPrintingChars(1000, 5000, 256, Pavo::PrintVertical, entr, where);
    EXPECT_EQ(records().size(), 1u);
    EXPECT_EQ(entr, Pavo::A1_StayWhereYouAre);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(messages->shown[0].text,
              QStringLiteral("ASCII Code should be little than 255\r\nYou defined ASCII = 256\r\n"
                             "Please contaxt your software supplier to solve this"));
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages->shown[0].buttons, MessageButtons::Ok);
}

// A code above 255 gets a message and the program goes on; a negative one raises an error. Neither
// leaves a record.
TEST_F(Primitives, NegativeCharacterCodeIsAnInvalidArgumentNamingIt)
{
    PavoPP1LTR& c = started();
    try {
        c.fxPrintingChars(0, 100, -3, Pavo::PrintHorizontal, Pavo::A1_StayWhereYouAre,
                          Pavo::K0_StartAndEndPointAsDefined);
        FAIL() << "expected an invalid argument";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::InvalidArgument);
        EXPECT_TRUE(e.message().contains(QStringLiteral("-3")));
    }
    EXPECT_TRUE(records().empty());
}

// The call writes the recorded kind back into entr, and that value is the input of the next call.
// A1 gives 13 and stays on the line; 13 gives 14 and moves down 240 twips, from 2000 to 2240. A
// caller that wants two rows on one line must reset the variable in between.
TEST_F(Primitives, TheSameEntrVariableRecordsKind13ThenKind14)
{
    PavoPP1LTR& c = started();
    c.setFontSize(10); // 240 twips a line
    c.setCurrentY(2000);
    auto entr = Pavo::A1_StayWhereYouAre;
    auto where = Pavo::K0_StartAndEndPointAsDefined;
    c.fxPrintingChars(0, 900, '=', Pavo::PrintHorizontal, entr, where);
    EXPECT_EQ(entr, 13);
    EXPECT_FLOAT_EQ(c.CurrentY(), 2000);
    c.fxPrintingChars(0, 900, '=', Pavo::PrintHorizontal, entr, where);
    EXPECT_EQ(entr, 14);
    const auto rs = records();
    EXPECT_EQ(rs[0].kind, 13);
    EXPECT_EQ(rs[1].kind, 14);
    EXPECT_FLOAT_EQ(c.CurrentY(), 2240);
    EXPECT_FLOAT_EQ(canvas->currentX(), 0);
    // Rows, like shapes, are recorded without being painted.
    EXPECT_TRUE(canvas->callsOf("print").empty());
}

TEST_F(Primitives, PlacementKindOutsideTheListIsWrittenBackAsZero)
{
    PavoPP1LTR& c = started();
    auto where = static_cast<Pavo::WhereToPrintChars>(5);
    // entr is a literal here, so where is the one argument that can be written back.
    c.fxPrintingChars(0, 900, '-', Pavo::PrintHorizontal, Pavo::A1_StayWhereYouAre, where);
    EXPECT_EQ(where, Pavo::K0_StartAndEndPointAsDefined);
    where = Pavo::K1_FromLeftmarginToRightmargin;
    c.fxPrintingChars(0, 900, '-', Pavo::PrintHorizontal, Pavo::A1_StayWhereYouAre, where);
    const auto rs = records();
    EXPECT_EQ(rs[0].charsKind, 0);
    EXPECT_EQ(rs[0].noCenter, 0);
    EXPECT_EQ(rs[1].charsKind, 1);
    // A row between the margins is left out of centering; one with its own end points is not.
    EXPECT_EQ(rs[1].noCenter, 1);
}

// The refused call asks for placement 2. If that were stored before the code is checked, the next
// text would be recorded with it.
TEST_F(Primitives, RefusedCharacterCodeLeavesNothingForTheNextItem)
{
    PavoPP1LTR& c = started();
    c.fxPrintingChars(0, 900, 300, Pavo::PrintHorizontal, Pavo::A1_StayWhereYouAre,
                      Pavo::K2_StartAndEndPointAsStringOfLastRow);
    c.printText(QStringLiteral("x"), Pavo::A1_StayWhereYouAre);
    const auto r = records().at(0);
    EXPECT_EQ(r.charsKind, 0);
    EXPECT_EQ(r.noCenter, 0);
}

// Code 175 is the macron, 0xAF, whose row ignores the host's underline. Code 128 shows that other
// rows keep it, and that the byte is stored as given: 0x80 is the euro sign, U+20AC, in
// Windows-1252.
TEST_F(Primitives, RowsOfTheMacronAreNeverUnderlinedAndCharactersAreWindows1252)
{
    PavoPP1LTR& c = started();
    c.setFontUnderline(true);
    c.fxPrintingChars(0, 900, 175, Pavo::PrintHorizontal, Pavo::A1_StayWhereYouAre,
                      Pavo::K0_StartAndEndPointAsDefined);
    c.fxPrintingChars(0, 900, 128, Pavo::PrintHorizontal, Pavo::A1_StayWhereYouAre,
                      Pavo::K0_StartAndEndPointAsDefined);
    const auto rs = records();
    EXPECT_FALSE(rs[0].fontUnderline);
    EXPECT_EQ(rs[0].itemText[0], '\xAF');
    EXPECT_TRUE(rs[1].fontUnderline);
    EXPECT_EQ(rs[1].itemText[0], '\x80');
    EXPECT_EQ(fromWindows1252(rs[1].itemText.substr(0, 1)), QString(QChar(0x20AC)));
}

// Pictures ---------------------------------------------------------------

class PicturePrimitives : public Primitives {
protected:
    // A 40 x 20 pixel PNG at 96 DPI: 600 x 300 twips.
    QString writePicture(const char* name = "logo.png")
    {
        // 3780 dots per metre x 0.0254 is about 96 dots per inch, or 15 twips a pixel. The
        // resolution must be set, since the size in twips is taken from the file.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        const QString file = path(name);
        // A failed save is reported here, so it does not look like a fault of the picture call
        // that follows.
        EXPECT_TRUE(image.save(file));
        return file;
    }
};

TEST_F(PicturePrimitives, MissingFileShowsTheMessageAndRecordsNothing)
{
    PavoPP1LTR& c = started();
    const QString file = path("nowhere.png");
    c.printPicture(file, Pavo::A3_AlignPicHorizontalLeft, Pavo::A0_AlignPicVerticalNone);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(messages->beeps, 1);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, QStringLiteral("You defined a bitmap file named ") + file +
                                           QStringLiteral("\r\nfor printing picture,\r\nbut the file does not exist,"
                                                          "\r\ntherefore it would not be presented"));
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::None);
    // An empty name and a directory are treated like a missing file: each shows one message and
    // records nothing, so the count goes from 1 to 3.
    c.printPicture(QString(), Pavo::A3_AlignPicHorizontalLeft, Pavo::A0_AlignPicVerticalNone);
    c.printPicture(dir.path(), Pavo::A3_AlignPicHorizontalLeft, Pavo::A0_AlignPicVerticalNone);
    EXPECT_EQ(messages->shown.size(), 3u);
    EXPECT_TRUE(records().empty());
}

TEST_F(PicturePrimitives, FileThatIsNoPictureShowsTheSecondMessage)
{
    PavoPP1LTR& c = started();
    const QString file = path("notes.png");
    {
        // The inner block closes the file, so the text is on disk before the control opens it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just some text, not a picture\n");
    }
    c.printPicture(file, Pavo::A3_AlignPicHorizontalLeft, Pavo::A0_AlignPicVerticalNone);
    EXPECT_TRUE(records().empty());
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, QStringLiteral("You defined a bitmap file named ") + file +
                                           QStringLiteral("\r\nwhich is invalid picture,\r\ntherefore it would not "
                                                          "be presented"));
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::None);
}

// The record keeps 100 characters of the path. Directory and file name alone take 99, and the
// temporary directory in front goes past the limit. The picture is valid and exists, so its path
// length is the reason for the refusal; a shortened path would name another file.
TEST_F(PicturePrimitives, PathTheRecordCannotHoldWholeIsRefused)
{
    PavoPP1LTR& c = started();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QString(90, QLatin1Char('d'))));
    const QString longName = QString(90, QLatin1Char('d')) + QStringLiteral("/logo.png");
    writePicture(longName.toLatin1().constData());
    c.printPicture(path(longName.toLatin1().constData()), Pavo::A3_AlignPicHorizontalLeft,
                   Pavo::A0_AlignPicVerticalNone);
    EXPECT_TRUE(records().empty());
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->shown[0].text.contains(QStringLiteral("which is invalid picture,")));
}

TEST_F(PicturePrimitives, PictureIsPlacedByThePageWidthAndMovesTheCanvasBelowIt)
{
    PavoPP1LTR& c = started();
    const QString file = writePicture();
    const float sw = canvas->scaleWidth();
    struct Case {
        Pavo::AlignPicHorizontalType alh;
        float x;
    };
    // Pictures are placed by the full page width, without margins: left is 0, right ends at the
    // page edge, and the centre is half of what is left. Without an alignment the current X of
    // 5000 is kept.
    const Case cases[] = {{Pavo::A3_AlignPicHorizontalLeft, 0},
                          {Pavo::A1_AlignPicHorizontalRight, sw - 600},
                          {Pavo::A2_AlignPicHorizontalCenter, (sw - 600) / 2},
                          {Pavo::A0_AlignPicHorizontalNone, 5000}};
    float y = 1000.4f;
    for (const Case& k : cases) {
        c.setCurrentX(5000);
        // Set again in each round, because the picture before moved the canvas below itself.
        c.setCurrentY(y);
        c.printPicture(file, k.alh, Pavo::A3_AlignPicVerticalBottom);
        const auto r = records().back();
        EXPECT_EQ(r.kind, 11);
        EXPECT_FLOAT_EQ(r.curX, k.x) << k.alh;
        // The record and the painting keep the fraction, 1000.4. Only the position below the
        // picture is reckoned from the whole 1000.
        EXPECT_FLOAT_EQ(r.curY, y);
        EXPECT_EQ(r.alignH, k.alh);
        EXPECT_EQ(r.alignV, 3);
        EXPECT_EQ(r.noCenter, 0);
        // 100 characters of path, two sizes of 10 and 60 blanks make up the 180 characters of an
        // item text.
        EXPECT_EQ(r.itemText, fitText(toWindows1252(file), 100) + "       600       300" + std::string(60, ' '));
        const auto painted = canvas->callsOf("picture").back();
        EXPECT_FLOAT_EQ(painted.x, k.x);
        EXPECT_FLOAT_EQ(painted.y, y);
        EXPECT_FLOAT_EQ(painted.x2 - painted.x, 600);
        // The top counts in whole twips.
        EXPECT_FLOAT_EQ(canvas->currentY(), 1000 + 300);
        EXPECT_FLOAT_EQ(c.CurrentY(), 1000 + 300);
    }
    EXPECT_TRUE(messages->shown.empty());
}

// The picture itself takes part in centering, and the exclusion it leaves behind holds for one
// item: the caption has it, the body no longer.
TEST_F(PicturePrimitives, ItemAfterAPictureIsExcludedFromCentering)
{
    PavoPP1LTR& c = started();
    const QString file = writePicture();
    c.printPicture(file, Pavo::A0_AlignPicHorizontalNone, Pavo::A0_AlignPicVerticalNone);
    c.printText(QStringLiteral("caption"), Pavo::A2_JumpToNextLine);
    c.printText(QStringLiteral("body"), Pavo::A2_JumpToNextLine);
    const auto rs = records();
    ASSERT_EQ(rs.size(), 3u);
    EXPECT_EQ(rs[0].noCenter, 0);
    EXPECT_EQ(rs[1].noCenter, 1);
    EXPECT_EQ(rs[2].noCenter, 0);
}

// The mark waits for the next recorded item that is not a picture. The line jump and the picture
// pass it by, the footnote uses it up, and the body is free of it again.
TEST_F(PicturePrimitives, DontConsiderForCenterExcludesOnlyTheNextItemThatIsNoPicture)
{
    PavoPP1LTR& c = started();
    const QString file = writePicture();
    c.setDontConsiderForCenter(true);
    c.JumpToNextLine(); // records nothing and keeps the mark
    c.printPicture(file, Pavo::A0_AlignPicHorizontalNone, Pavo::A0_AlignPicVerticalNone);
    c.printText(QStringLiteral("footnote"), Pavo::A2_JumpToNextLine);
    c.printText(QStringLiteral("body"), Pavo::A2_JumpToNextLine);
    // Taken back before any item used it.
    c.setDontConsiderForCenter(true);
    // Setting it back to false before an item is recorded removes the mark, so "kept" takes part
    // in centering as usual.
    c.setDontConsiderForCenter(false);
    c.printText(QStringLiteral("kept"), Pavo::A1_StayWhereYouAre);
    // By name, as a late-bound host sets it; a shape takes the mark as well.
    ASSERT_TRUE(c.setProperty("DontConsiderForCenter", true));
    EXPECT_EQ(c.lastErrorNumber(), 0);
    c.printBox(1000, 2000, 3000, 2500, 0, 0, 13, 1, 1, Pavo::A0_AlignNone, QString());
    c.printText(QStringLiteral("after the box"), Pavo::A1_StayWhereYouAre);

    const auto rs = records();
    ASSERT_EQ(rs.size(), 6u);
    // In recording order: picture, footnote, body, kept, box, after the box. The two ones are the
    // footnote and the box.
    const int16_t expected[] = {0, 1, 0, 0, 1, 0};
    for (std::size_t i = 0; i < rs.size(); ++i)
        EXPECT_EQ(rs[i].noCenter, expected[i]) << "record " << i + 1;
}

} // namespace
} // namespace Pavo::Internal::test
