// Writing the records of a job as the lines of a saved print file.

#include "../../control/recording/NumberField.h"
#include "../../control/recording/PackedParameters.h"
#include "../../control/recording/Windows1252.h"
#include "../../control/savedprint/SavedPrintWriter.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace Pavo::Internal::test {
namespace {

using savedprint::SavedPrintWriter;

// Feeds print item records to a SavedPrintWriter and compares the text it gives back with the
// expected lines. Most records come from text(), at X 1000, Y 1440 in 12 point Arial, with the
// fields under test changed afterwards; lines() then cuts the result apart. A writer remembers
// what it last wrote, so within a test the order of the linesFor calls decides which lines are
// expected. Settings such as the zoom are handed over when the writer is built.
PrintItemRecord text(const char* t, int16_t kind = 1)
{
    PrintItemRecord r;
    r.kind = kind;
    r.curX = 1000;
    r.curY = 1440;
    r.fontSize = 12;
    r.setFontName("Arial");
    r.setItemText(t);
    return r;
}

// Cuts at CR LF, so the piece after the last one must be empty and is taken off. Reading as
// Latin-1 turns each byte into one character, which keeps bytes above 127 whole. Empty input gives
// an empty list.
QStringList lines(const std::string& written)
{
    QStringList out = QString::fromLatin1(written.data(), static_cast<qsizetype>(written.size()))
                          .split(QStringLiteral("\r\n"));
    EXPECT_EQ(out.takeLast(), QString()) << "every line ends with CR LF";
    return out;
}

TEST(Writer, AFirstBlackTextWritesPositionFontAndAttributesButNoColour)
{
    SavedPrintWriter writer({});
    PrintItemRecord r = text("Sales   ");
    r.fontBold = true;
    // The first two digits tell the lines apart. 21 is followed by the alignment 0 and X 1000, 22
    // by Y with a space where a minus would stand and one behind. The item line is the kind, 1,
    // and the text without its trailing spaces.
    EXPECT_EQ(lines(writer.linesFor(r)),
              (QStringList{"2101000", "22 1440 ", "23Arial", "2412", "25t", "26f", "27f", "29f", "1 Sales"}));
}

// Position (21, 22) and underline (26) come with each saved item; font, size, bold, italic and
// colour come only when they differ from the item before. One writer therefore has to serve the
// whole test.
TEST(Writer, LaterItemsRepeatOnlyUnderlineAndWhatChanged)
{
    SavedPrintWriter writer({});
    PrintItemRecord first = text("a");
    writer.linesFor(first);

    PrintItemRecord same = text("b", 2);
    same.alignH = 2;
    same.curY = -20;
    EXPECT_EQ(lines(writer.linesFor(same)), (QStringList{"2121000", "22-20 ", "26f", "2 b"}));

    PrintItemRecord changed = text("c");
    changed.setFontName("Times New Roman");
    changed.fontSize = 14.5f;
    changed.fontItalic = true;
    changed.fontUnderline = true;
    changed.foreColor = 255;
    // There is no 25 line because bold is still false, as in the item before. The colour 255 is
    // now remembered, which is why the black item after this one needs its 280.
    EXPECT_EQ(lines(writer.linesFor(changed)),
              (QStringList{"2101000", "22 1440 ", "23Times New Roman", "2414.5", "26t", "27t", "28255", "1 c"}));

    // back to black: a colour line again
    EXPECT_EQ(lines(writer.linesFor(text("d"))),
              (QStringList{"2101000", "22 1440 ", "23Arial", "2412", "26f", "27f", "280", "1 d"}));
}

TEST(Writer, PageNumberLineFootersAndRowsThatEndTheLineAreNotSaved)
{
    SavedPrintWriter writer({});
    PrintItemRecord footer = text("-1-");
    footer.footerMark = -1;
    PrintItemRecord rowAboveNumber;
    rowAboveNumber.kind = 13;
    rowAboveNumber.zoomMark = 3;
    rowAboveNumber.itemText = packed::writeCharRow('=', 0, 0, 0);
    PrintItemRecord rowEndingLine;
    rowEndingLine.kind = 14;
    rowEndingLine.itemText = packed::writeCharRow('-', 0, 6800, 7850);
    PrintItemRecord newLine = text("", 0);
    for (const PrintItemRecord& r : {footer, rowAboveNumber, rowEndingLine, newLine})
        EXPECT_EQ(writer.linesFor(r), "");
    // and they leave no trace in what the next item repeats
    EXPECT_EQ(lines(writer.linesFor(text("x"))).size(), 9);
}

TEST(Writer, ItemLinesOfEveryKindThatIsSaved)
{
    PrintItemRecord boxed = text("", 4);
    boxed.itemText = packed::writeBoxedText(fitText("Heading", 100),
                                            numberField(6800, 10) + numberField(9000, 10) +
                                                numberField(2230.5f, 10) + numberField(0, 10));
    PrintItemRecord picture = text("", 11);
    picture.alignH = 2;
    picture.alignV = 1;
    picture.itemText = packed::writePicture(toWindows1252(QStringLiteral("pics/logo.png")), 1440, 720);
    PrintItemRecord row = text("", 13);
    row.itemText = packed::writeCharRow('\xaf', 1, 6800, 9000);
    ShapeParameters shape;
    shape.x1 = 500;
    shape.x2 = 4000;
    shape.alignment = 3;
    PrintItemRecord box = text("", 15);
    box.alignH = 3;
    box.itemText = packed::writeShape(shape);
    PrintItemRecord line = box;
    line.kind = 16;
    PrintItemRecord circle = box;
    circle.kind = 17;

    SavedPrintWriter::Settings settings;
    settings.charRowDirection = 1;
    // The array holds references, so the records above must outlive it. The row's literal is split
    // after \xaf because a hex escape takes in the hex digits that follow and would swallow the 1.
    const struct {
        const PrintItemRecord& record;
        std::string itemLine;
    } cases[] = {
        {boxed, "4 " + fitText("Heading", 100) + "      6800      9000    2230.5         01"},
        {picture, "1121pics/logo.png"},
        {row, "13\xaf" "1         6800 9000"},
        {box, "153" + packed::writeShape(shape)},
        {line, "163" + packed::writeShape(shape)},
        {circle, "173" + packed::writeShape(shape)},
    };
    for (const auto& c : cases) {
        SavedPrintWriter writer(settings);
        const std::string written = writer.linesFor(c.record);
        // With the closing CR LF dropped, the search from the end finds the one in front of the
        // item line. This relies on other lines, such as the position, coming first.
        const std::string last = written.substr(0, written.size() - 2);
        EXPECT_EQ(last.substr(last.rfind("\r\n") + 2), c.itemLine) << c.itemLine;
    }
}

TEST(Writer, AnItemKeptAboveThePageNumberLineIsWrittenWhereItStands)
{
    SavedPrintWriter::Settings settings;
    settings.pageNumberLineY = 15000;
    SavedPrintWriter writer(settings);
    PrintItemRecord footnote = text("The notes are part of this statement.");
    footnote.fromNumberLine = 1;
    footnote.curY = 1134;
    // With fromNumberLine set, curY is a distance above the page number line: 15000 - 1134 =
    // 13866.
    EXPECT_EQ(lines(writer.linesFor(footnote)).at(1), QStringLiteral("22 13866 "));
}

TEST(Writer, ALineBreakInsideATextCannotEndItsLine)
{
    SavedPrintWriter writer({});
    const QStringList written = lines(writer.linesFor(text("one\r\ntwo\rthree\nfour")));
    // Only the pair CR LF would end the line, so its CR becomes a space, while a lone CR or LF
    // stays.
    EXPECT_EQ(written.last(), QStringLiteral("1 one \ntwo\rthree\nfour"));
}

TEST(Writer, PositionsSizesAndThePointsOfLinesAndBoxedTextsFollowTheZoom)
{
    SavedPrintWriter::Settings settings;
    settings.zoom = 0.5;
    settings.zoomCurrentX = false;
    SavedPrintWriter writer(settings);
    const QStringList t = lines(writer.linesFor(text("a")));
    EXPECT_EQ(t.at(0), QStringLiteral("210500"));
    EXPECT_EQ(t.at(1), QStringLiteral("22 720 "));
    EXPECT_EQ(t.at(3), QStringLiteral("246"));

    // a boxed text's Ys follow the zoom twice, its Xs only with current X
    PrintItemRecord boxed = text("", 3);
    boxed.itemText = packed::writeBoxedText(fitText("b", 100), numberField(1000, 10) + numberField(3000, 10) +
                                                                   numberField(2000, 10) + numberField(2400, 10));
    // Halved twice, 2000 becomes 500 and 2400 becomes 600. The closing 6000 is that 600 in its
    // ten-character field with one more digit, 0, behind it.
    EXPECT_EQ(lines(writer.linesFor(boxed)).last(),
              QString::fromStdString("3 " + fitText("b", 100) + "      1000      3000       500       6000"));

    ShapeParameters shape;
    shape.x1 = 1000;
    shape.y1 = 400;
    shape.x2 = 3000;
    shape.y2 = 800;
    PrintItemRecord line = text("", 16);
    line.itemText = packed::writeShape(shape);
    // With zoomCurrentX off, x1 stays at 1000, while x2 and both Ys are halved once.
    ShapeParameters zoomed = shape;
    zoomed.x2 = 1500;
    zoomed.y1 = 200;
    zoomed.y2 = 400;
    EXPECT_EQ(lines(writer.linesFor(line)).last(), QString::fromStdString("160" + packed::writeShape(zoomed)));
}

} // namespace
} // namespace Pavo::Internal::test
