// The parameters of shapes, character rows, boxed texts and pictures packed
// into a record's 180-character text: writing, and reading back with the
// zoom.

#include "../support/StyledBox.h"

#include "../../control/recording/PackedParameters.h"
#include "../../control/recording/PrintItemRecord.h"
#include "../../control/recording/ShapeZoom.h"
#include "../../control/recording/Windows1252.h"

#include <PavoPP1LTR/PavoError.h>

#include <gtest/gtest.h>

namespace Pavo::Internal::test {
namespace {

using namespace packed;

// The styled box with a circle's members, an alignment and an inner text
// set too.
ShapeParameters box(float x1, float x2)
{
    // Members get values that differ from their neighbours' where possible, so that a field read
    // from the wrong place shows up. The spaces around the inner text are there to be trimmed on
    // reading.
    ShapeParameters s = styledBox(x1, x2);
    s.startAngle = 0.5f;
    s.endAngle = 1.5f;
    s.aspect = 0.5f;
    s.circleColour = 0xFF0000;
    s.alignment = 2;
    s.innerText = QStringLiteral("  inside  ");
    return s;
}

// A shape's text with one field replaced, to read values the writer never makes.
std::string withField(std::size_t position, const std::string& value)
{
    // Positions count from 1, as in the record layout, hence the - 1. Just as many characters as
    // the value has are replaced, so the text stays 180 long, and a value shorter than its field
    // must bring its own leading spaces to displace the old digits.
    std::string text = writeShape(box(1000, 3000));
    text.replace(position - 1, value.size(), value);
    return text;
}

TEST(PackedShape, ReadsBackWhatWasWrittenWithTheInnerTextTrimmed)
{
    const ShapeParameters written = box(1000, 3000.25f);
    const std::string text = writeShape(written);
    ASSERT_EQ(text.size(), 180u);
    // The alignment takes one character and the inner text follows it with its spaces intact: the
    // writer does not trim, the reader does.
    EXPECT_EQ(text.substr(91, 11), "2  inside  ");
    EXPECT_EQ(text.substr(101), std::string(79, ' '));

    // The coordinates have fields wide enough for the quarter in 3000.25, so nothing is lost on
    // the way back.
    const ShapeParameters read = readShape(text);
    EXPECT_FLOAT_EQ(read.x1, 1000);
    EXPECT_FLOAT_EQ(read.x2, 3000.25f);
    EXPECT_FLOAT_EQ(read.y1, 400);
    EXPECT_FLOAT_EQ(read.y2, 800);
    EXPECT_EQ(read.drawWidth, 2);
    EXPECT_EQ(read.fillColour, 255);
    EXPECT_EQ(read.drawStyle, 1);
    EXPECT_EQ(read.drawMode, 13);
    EXPECT_EQ(read.fillStyle, 5);
    EXPECT_FLOAT_EQ(read.radius, 250);
    EXPECT_FLOAT_EQ(read.startAngle, 0.5f);
    EXPECT_FLOAT_EQ(read.endAngle, 1.5f);
    EXPECT_FLOAT_EQ(read.aspect, 0.5f);
    EXPECT_EQ(read.circleColour, 0xFF0000);
    EXPECT_EQ(read.alignment, 2);
    EXPECT_EQ(read.innerText, QStringLiteral("inside"));
}

TEST(PackedShape, NumbersTooWideForTheirFieldAreCutWhenWritten)
{
    // Digits that do not fit are dropped from the right without rounding or an error, so a cut
    // number can read back as a different one: the radius 123456 becomes 12345, and 0.1666 becomes
    // 0.166.
    ShapeParameters s = box(0, 0);
    s.radius = 123456;
    s.aspect = 1.0f / 6;
    s.circleColour = static_cast<int32_t>(0x80000005u); // a system colour, 11 characters
    s.drawWidth = 0;
    s.innerText = QString(70, QLatin1Char('w'));
    const std::string text = writeShape(s);
    EXPECT_EQ(text.substr(40, 5), "    0");
    EXPECT_EQ(text.substr(61, 5), "12345");
    EXPECT_EQ(text.substr(76, 5), "0.166");
    EXPECT_EQ(text.substr(81, 10), "-214748364");
    // The inner text has 60 characters of room. The last ten of the 70 are lost and do not run
    // into the 28 spaces that end the record's text.
    EXPECT_EQ(text.substr(92, 60), std::string(60, 'w'));
    EXPECT_EQ(text.substr(152), std::string(28, ' '));
    EXPECT_EQ(readShape(text).drawWidth, 0);
}

TEST(PackedShape, ReadingAValueItsMemberCannotHoldIsAnOverflow)
{
    struct Case {
        std::size_t position;
        std::string field;
    };
    // Each value fills no more than its field, so it is the member's type that sets the limit:
    // 40000 is above 32767, 3000000000 above 2147483647, and 1e+39 above the largest float, about
    // 3.4e38.
    const Case cases[] = {
        {41, "40000"},      // draw width, 16 bits
        {46, "3000000000"}, // fill colour, 32 bits
        {56, "99"},         // draw style fits
        {62, "1e+39"},      // radius, beyond a float
    };
    for (const Case& k : cases) {
        const std::string text = withField(k.position, k.field);
        if (k.field == "99") {
            EXPECT_EQ(readShape(text).drawStyle, 99);
            continue;
        }
        try {
            readShape(text);
            // Records the failure without leaving the test, so the remaining rows are still tried.
            ADD_FAILURE() << "expected an overflow at " << k.position;
        } catch (const PavoError& e) {
            EXPECT_EQ(e.number(), PavoError::Overflow) << k.position;
        }
    }
}

TEST(PackedShape, FieldsWithoutANumberReadAsZeroAndIntegersRoundToEven)
{
    // Text that is no number counts as 0 and raises no error, unlike a number that is too large.
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(readShape(withField(41, "  abc")).drawWidth, 0);
    EXPECT_EQ(readShape(withField(41, "  2.5")).drawWidth, 2);
    EXPECT_EQ(readShape(withField(41, "  3.5")).drawWidth, 4);
    EXPECT_FLOAT_EQ(readShape(std::string(180, ' ')).x1, 0);
    // A text that ends before a field starts is read as if that field were blank.
    EXPECT_FLOAT_EQ(readShape("").radius, 0);
}

TEST(PackedShape, ZoomScalesTheFarCornerAndCurrentXOnlyWhenAsked)
{
    ShapeParameters s = box(1000, 3000);
    const std::string text = writeShape(s);

    // Without the last argument x1 stays at 1000 while x2 is halved to 1500, so the width shrinks
    // from 2000 to 500 and not to 1000. Angles, aspect, draw width and colour are no lengths on
    // the page and keep their values.
    const ShapeParameters kept = zoomedShape(readShape(text), 0.5, false);
    EXPECT_FLOAT_EQ(kept.x1, 1000);
    EXPECT_FLOAT_EQ(kept.x2, 1500);
    EXPECT_FLOAT_EQ(kept.y1, 200);
    EXPECT_FLOAT_EQ(kept.y2, 400);
    EXPECT_FLOAT_EQ(kept.radius, 125);
    EXPECT_FLOAT_EQ(kept.startAngle, 0.5f);
    EXPECT_FLOAT_EQ(kept.endAngle, 1.5f);
    EXPECT_FLOAT_EQ(kept.aspect, 0.5f);
    EXPECT_EQ(kept.drawWidth, 2);
    EXPECT_EQ(kept.fillColour, 255);

    // With x1 scaled as well, the box runs from 500 to 1500, exactly half its written width.
    const ShapeParameters followed = zoomedShape(readShape(text), 0.5, true);
    EXPECT_FLOAT_EQ(followed.x1, 500);
    EXPECT_FLOAT_EQ(followed.x2, 1500);

    const ShapeParameters whole = zoomedShape(readShape(text), 1.0, true);
    EXPECT_FLOAT_EQ(whole.x1, 1000);
    EXPECT_FLOAT_EQ(whole.y2, 800);
}

TEST(PackedRowsTextsAndPictures, EachReadsItsFieldsBack)
{
    const std::string row = writeCharRow('\xAF', 1, 1000, 99999.5f);
    // The literal is split after \xAF because a hex escape takes in every hex digit that follows,
    // the "1" included. Start and end have five characters each, so 99999.5 loses its fraction.
    EXPECT_EQ(row, fixedField("\xAF" "1" "        " " 1000" "99999", 180));
    const CharRow r = readCharRow(row);
    EXPECT_EQ(r.character, '\xAF');
    EXPECT_EQ(r.direction, 1);
    EXPECT_FLOAT_EQ(r.start, 1000);
    EXPECT_FLOAT_EQ(r.end, 99999);

    // Four fields of ten characters, in the order x1, x2, y1, y2: both horizontal values come
    // before the vertical ones.
    const std::string fields = "      1000      5000       300       600";
    const BoxedText b = readBoxedText(writeBoxedText("  Title ", fields));
    EXPECT_EQ(b.text, "Title");
    EXPECT_FLOAT_EQ(b.x1, 1000);
    EXPECT_FLOAT_EQ(b.x2, 5000);
    EXPECT_FLOAT_EQ(b.y1, 300);
    EXPECT_FLOAT_EQ(b.y2, 600);

    const std::string picture = writePicture("/pictures/logo.png", 600, 412.5f);
    // The path has the first 100 characters to itself; width and height follow, right-aligned in
    // ten each, and 60 spaces fill up the 180.
    EXPECT_EQ(picture.substr(100), "       600     412.5" + std::string(60, ' '));
    const PictureParameters p = readPicture(picture);
    EXPECT_EQ(p.path, "/pictures/logo.png");
    EXPECT_FLOAT_EQ(p.width, 600);
    EXPECT_FLOAT_EQ(p.height, 412.5f);
}

} // namespace
} // namespace Pavo::Internal::test
