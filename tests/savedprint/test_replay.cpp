// Replaying the lines of a saved print file into print calls, on a fake that
// writes every call down.

#include "RecordingPrintCalls.h"

#include "../../control/recording/NumberField.h"
#include "../../control/recording/PackedParameters.h"
#include "../../control/savedprint/SavedPrintFormat.h"
#include "../../control/savedprint/SavedPrintReplay.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace Pavo::Internal::test {
namespace {

using End = savedprint::SavedPrintReplay::End;

// Holds what is left of a replay. The calls are filled in for a failed one too, so tests can check
// what came before the failure.
struct Replayed {
    QStringList calls;
    End end = End::EndOfFile;
};

// Runs the bytes of a whole file through a new replay and a new recorder, so no alignment or
// colour carries over from one case to the next.
Replayed replay(const std::string& file, const QString& throwAt = {})
{
    QByteArray bytes(file.data(), static_cast<qsizetype>(file.size()));
    // QBuffer reads from the byte array it points to and does not own it, so bytes has to be
    // declared first and live longer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    RecordingPrintCalls calls;
    calls.throwAt = throwAt;
    savedprint::SavedPrintReplay replay(calls);
    const End end = replay.replay(buffer);
    return {calls.calls, end};
}

// The calls without the drawing-state lines, to look at the items alone.
QStringList items(const QStringList& calls)
{
    QStringList out;
    for (const QString& c : calls) {
        // State lines such as "X 5" or "colour 0" have no parenthesis and drop out. The line jump
        // has none either but counts as an item, hence the second test.
        if (c.contains(QLatin1Char('(')) || c == QLatin1String("JumpToNextLine"))
            out << c;
    }
    return out;
}

TEST(Replay, LineEndBetweenTwoTextsPutsTheSecondOnTheNextLine)
{
    const Replayed r = replay("1 first\r\n93\r\n1 second\r\n");
    EXPECT_EQ(r.end, End::EndOfFile);
    EXPECT_EQ(items(r.calls),
              (QStringList{"printText(first,1)", "JumpToNextLine", "printText(second,1)"}));
}

// In a 21 line the third character is the alignment and the rest is the X position: "2122" is
// alignment 2 at X 2. The X call is filtered out by items(), so only the chosen text method shows.
// Mode 6 has no argument for what follows the text, so "2 a" there needs a JumpToNextLine of its
// own.
TEST(Replay, TheAlignmentOfTheLineBeforeChoosesTheTextMethodForOneItem)
{
    struct Case {
        const char* file;
        QStringList expected;
    };
    const Case cases[] = {
        {"2100\r\n2 a\r\n", {"printText(a,2)"}},
        {"2111\r\n1 a\r\n", {"RightIT(a,1)"}},
        {"2122\r\n2 a\r\n", {"centerIT(a,2)"}},
        {"2133\r\n1 a\r\n", {"LeftIT(a,1)"}},
        {"2166\r\n1 a\r\n", {"centerMixedLanguages(a)"}},
        {"2166\r\n2 a\r\n", {"centerMixedLanguages(a)", "JumpToNextLine"}},
        {"2140\r\n1 a\r\n", {"printText(a,1)"}},
        // "no movement" keeps its mode; a digit past the modes is none
        {"2155\r\n2 a\r\n", {"printTextInPlace(a,2)"}},
        {"2197\r\n1 a\r\n", {"printText(a,1)"}},
        // consumed by the item it stands before, kept across a line end
        {"2120\r\n1 a\r\n1 b\r\n", {"centerIT(a,1)", "printText(b,1)"}},
        {"2120\r\n93\r\n1 a\r\n", {"JumpToNextLine", "centerIT(a,1)"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(items(replay(c.file).calls), c.expected) << c.file;
}

TEST(Replay, PositionsAndAttributesGoToTheCanvas)
{
    // The alignment 1 from "211-1" has to survive all the attribute lines up to the item, which is
    // why the text goes to RightIT. A flag line without its letter, the last "25", counts as off.
    const Replayed r = replay("211-1\r\n22-250.5 \r\n23Times New Roman\r\n2412.5\r\n25t\r\n26f\r\n27t\r\n"
                              "28255\r\n29t\r\n25\r\n1 x\r\n");
    EXPECT_EQ(r.calls, (QStringList{"X -1", "Y -250.5", "font Times New Roman", "size 12.5", "bold 1",
                                    "underline 0", "italic 1", "colour 255", "strikethru 1", "bold 0",
                                    "RightIT(x,1)"}));
}

TEST(Replay, ItemsAreBlackUntilTheFileNamesAColour)
{
    // Black is set once, just before the first item, and not again for the second. A colour line
    // before the first item takes its place, so "colour 0" is missing from the next expectation.
    EXPECT_EQ(replay("1 a\r\n1 b\r\n").calls, (QStringList{"colour 0", "printText(a,1)", "printText(b,1)"}));
    EXPECT_EQ(replay("28128\r\n1 a\r\n").calls, (QStringList{"colour 128", "printText(a,1)"}));
    // a file without items leaves the canvas colour alone
    EXPECT_EQ(replay("22 100 \r\n93\r\n").calls, (QStringList{"Y 100", "JumpToNextLine"}));
}

TEST(Replay, BoxedTextPictureAndCharacterRowAreReadFromTheirPositions)
{
    const std::string fields = numberField(1000, 10) + numberField(5000, 10) + numberField(2000, 10) +
                               numberField(2400, 10);
    // fitText puts the blanks in front: 100 places less the 7 letters of "Heading" are the 93
    // blanks expected below, which the replay must hand on untrimmed. The leading 4 gives the call
    // its 2 for a line jump, and the last digit gives the direction.
    const std::string boxed = "4 " + fitText("Heading", 100) + fields + "1";
    // After the code 11 come one digit each for horizontal and vertical alignment, then the path
    // up to the line end, blanks included. In the row line the character itself is stored, and '='
    // reaches the call as 61.
    const Replayed r = replay("28 0\r\n" + boxed + "\r\n1123C:\\pics\\logo one.png\r\n13=1         6800 9850\r\n");
    EXPECT_EQ(r.end, End::EndOfFile);
    EXPECT_EQ(r.calls, (QStringList{"colour 0", "direction 1",
                                    "SpecialCenter(1000,5000," + QString(93, ' ') + "Heading,2,2000,2400)",
                                    "printPicture(C:\\pics\\logo one.png,2,3)",
                                    "fxPrintingChars(6800,9850,61,1,1,0)"}));
}

TEST(Replay, ShapesTakeTheirPackedParametersAfterTheAlignmentDigit)
{
    ShapeParameters box;
    box.x1 = 500;
    box.y1 = 1000;
    box.x2 = 3000;
    box.y2 = 2000;
    box.drawWidth = 2;
    box.fillColour = 255;
    box.drawStyle = 1;
    box.drawMode = 13;
    box.fillStyle = 0;
    box.alignment = 2;
    // The two leading blanks must come through packing and reading unchanged.
    box.innerText = QStringLiteral("  Total");
    // Width, mode and fill style are left at their defaults, which appear in the expected call as
    // 1, 13 and 1.
    ShapeParameters circle;
    circle.x1 = 4000;
    circle.y1 = 4000;
    circle.radius = 700;
    circle.startAngle = 0.5f;
    circle.endAngle = 3.141f;
    circle.aspect = 0.5f;
    circle.circleColour = 65280;
    // The line gets the digit 0 although its packed alignment is 2, and the call below is expected
    // to carry 2. So the alignment handed to the call is the packed one, not the digit.
    const std::string file = "28 0\r\n152" + packed::writeShape(box) + "\r\n160" + packed::writeShape(box) +
                             "\r\n170" + packed::writeShape(circle) + "\r\n";
    EXPECT_EQ(items(replay(file).calls),
              (QStringList{"printBox(500,1000,3000,2000,2,255,1,13,0,0,0,0,0,0,2,\"  Total\")",
                           "printLine(500,1000,3000,2000,2,255,1,13,0,0,0,0,0,0,2,\"  Total\")",
                           "printCircle(4000,4000,0,0,1,0,0,13,1,700,0.5,3.141,0.5,65280,0,\"\")"}));
}

TEST(Replay, LinesItCannotUseAreIgnored)
{
    // empty lines, lines of one character, unknown codes, a row without its
    // character, and numbers that do not parse (they read as 0)
    const Replayed r = replay("\r\n\r\n1\r\n9\r\n \r\n99 x\r\n00\r\n3\r\n13\r\n21xab\r\n22 abc \r\n28-\r\n");
    EXPECT_EQ(r.end, End::EndOfFile);
    // Only the last three lines lead to calls. Their codes are known, so the call is still made,
    // with 0 for "ab", "abc" and "-"; the lines before them leave no trace.
    EXPECT_EQ(r.calls, (QStringList{"X 0", "Y 0", "colour 0"}));
}

TEST(Replay, ANumberTooLargeForItsMemberEndsTheReplayAndKeepsWhatCameBefore)
{
    // These numbers can be read but do not fit, which ends the replay, whereas text that is no
    // number counts as 0. A float ends near 3.4e38, so 1e39 is too large; 2147483648 and
    // -2147483649 lie one step outside the 32-bit range on either side. The last three put the
    // number into a text's position and into packed shape parameters.
    const std::string tooLarge[] = {
        "22 1e39 ",
        "2101e400",
        "24" + std::string(43, '9'),
        "282147483648",
        "28-2147483649",
        "3 " + fitText("x", 100) + "      1e40",
        "150" + std::string("     1e39"),
        "150" + std::string(40, ' ') + "99999",
    };
    for (const std::string& line : tooLarge) {
        const Replayed r = replay("1 before\r\n" + line + "\r\n1 after\r\n");
        EXPECT_EQ(r.end, End::Failed) << line;
        // "before" alone shows both rules: the earlier item is kept, and "after" is never reached.
        EXPECT_EQ(items(r.calls), (QStringList{"printText(before,1)"})) << line;
    }
    // the largest values that fit are used
    EXPECT_EQ(replay("282147483647\r\n22 3.4e38 \r\n").end, End::EndOfFile);
}

TEST(Replay, ACallThatThrowsEndsTheReplay)
{
    // The exception must not leave replay(); it comes back as End::Failed. The call for b is in
    // the list because the recorder writes before it throws, while c is not tried.
    const Replayed r = replay("1 a\r\n1 b\r\n1 c\r\n", QStringLiteral("printText(b"));
    EXPECT_EQ(r.end, End::Failed);
    EXPECT_EQ(items(r.calls), (QStringList{"printText(a,1)", "printText(b,1)"}));
}

// In "c\rd\r\r\n" only the last carriage return pairs with the line feed, so the text keeps the
// two before it.
TEST(Replay, OnlyCarriageReturnLineFeedEndsALine)
{
    // a CR or LF of its own belongs to the text; the last line needs no end
    EXPECT_EQ(items(replay("1 a\nb\r\n1 c\rd\r\r\n1 e").calls),
              (QStringList{"printText(a\nb,1)", "printText(c\rd\r,1)", "printText(e,1)"}));
}

TEST(Replay, ALineOrAFileLongerThanASavedPrintHoldsEndsTheReplay)
{
    // Exactly kLongestLine bytes with its code, the line end not counted. A box line with blank
    // parameters still gives a printBox call, so the first case counts three items: a, the box and
    // b.
    const std::string longest = "15" + std::string(savedprint::kLongestLine - 2, ' ');
    struct Case {
        const char* what;
        std::string file;
        End end;
        // Counts items only; state calls such as the colour are left out.
        qsizetype calls;
    };
    const Case cases[] = {
        {"the longest line the format holds", "1 a\r\n" + longest + "\r\n1 b\r\n", End::EndOfFile, 3},
        {"the same as the last line, without a line end", "1 a\r\n" + longest, End::EndOfFile, 2},
        {"one byte more", "1 a\r\n" + longest + " \r\n1 b\r\n", End::Failed, 1},
        {"one byte more, without a line end", "1 a\r\n" + longest + " ", End::Failed, 1},
        {"a line past 64 KiB", "1 a\r\n1 " + std::string(70000, 'x') + "\r\n1 b\r\n", End::Failed, 1},
        {"a line of line feeds", "1 a\r\n1 " + std::string(400, '\n') + "\r\n1 b\r\n", End::Failed, 1},
    };
    for (const Case& c : cases) {
        const Replayed r = replay(c.file);
        EXPECT_EQ(r.end, c.end) << c.what;
        EXPECT_EQ(items(r.calls).size(), c.calls) << c.what << ": " << items(r.calls).join(QLatin1Char(' ')).toStdString();
    }
}

TEST(Replay, NoMoreIsReadThanASavedPrintOfTheLargestJobHolds)
{
    // An endless stream of empty lines, as a device without end gives them.
    class Endless final : public QIODevice {
    public:
        qint64 delivered = 0;

    protected:
        qint64 readData(char* data, qint64 max) override
        {
            // The choice goes by the position in the whole stream, not in this block. After an odd
            // read of 3 bytes the next block starts with a line feed, so the pairs stay intact.
            for (qint64 i = 0; i < max; ++i)
                data[i] = (delivered + i) % 2 == 0 ? '\r' : '\n';
            delivered += max;
            return max;
        }
        qint64 writeData(const char*, qint64) override { return -1; }
    } endless;
    // Unbuffered, so that QIODevice does not read ahead and delivered counts just what the replay
    // asked for.
    endless.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    RecordingPrintCalls calls;
    EXPECT_EQ(savedprint::SavedPrintReplay(calls).replay(endless), End::Failed);
    // The 64 KiB on top leave room for a last block that was begun below the limit.
    EXPECT_LE(static_cast<std::size_t>(endless.delivered), savedprint::kMostBytes + 64 * 1024);
}

TEST(Replay, TextIsReadAsWindows1252)
{
    // 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this byte tells
    // the two apart. The blank after each escape ends it; a hex digit there would be taken into
    // the number.
    EXPECT_EQ(items(replay("1 Caf\xe9 \x80 5\r\n").calls), (QStringList{QStringLiteral("printText(Café € 5,1)")}));
}

} // namespace
} // namespace Pavo::Internal::test
