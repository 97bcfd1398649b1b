// pavo-inspect run as a user runs it: on job files written here, its text and
// JSON output and its refusals.

#include "../../control/recording/DefinitionsRecord.h"
#include "../../control/recording/NumberField.h"
#include "../../control/recording/PackedParameters.h"
#include "../../control/recording/PrintItemRecord.h"
#include "../../control/recording/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace Pavo::Internal::test {
namespace {

// Runs the built pavo-inspect as a separate process and checks its exit status, standard output
// and standard error. Sample records are built in memory, encoded to bytes and written into the
// fixture's temporary directory, and the path goes to the tool as an argument. Text output is
// searched for fragments, while JSON output is parsed from the raw bytes and compared field by
// field. The expected values repeat the literals of the sample builders and records are picked by
// position, so a change to the samples has to be carried into the tests.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
    QByteArray rawOut;
};

// The checks here are EXPECT because an ASSERT can only be used in a void function; after a failed
// check the run is still returned and the caller's own checks follow.
ToolRun inspect(const QStringList& arguments)
{
    const QString program = QStringLiteral(PAVO_BINARY_DIR "/tools/pavo-inspect/pavo-inspect");
    EXPECT_TRUE(QFileInfo(program).isExecutable()) << "build pavo-inspect first: " << program.toStdString();
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    ToolRun run;
    // exitCode() means something only after a normal exit, so a crash becomes -1, which is none of
    // the statuses 0, 1 and 2 the tests name.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.rawOut = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.rawOut);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Output that is not JSON, or whose top level is not an object, gives an empty object; lookups in
// it yield 0 or an empty string, so the caller's comparisons fail without a crash.
QJsonObject parsedJson(const ToolRun& run)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(run.rawOut, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return doc.object();
}

// The text is taken as bytes in the form the record stores: a packed layout goes in as it is, and
// text beyond ASCII has to pass through toWindows1252 first.
PrintItemRecord item(Kind kind, std::string itemText)
{
    PrintItemRecord r;
    r.setFontName("Arial");
    r.fontSize = 12;
    r.kind = static_cast<int16_t>(kind);
    r.pageNo = 1;
    r.setItemText(itemText);
    return r;
}

// The corners all differ, so swapped coordinates show up in the comparisons. The draw mode is not
// set here, yet the JSON test expects 13 for it.
ShapeParameters box()
{
    ShapeParameters s;
    s.x1 = 1000;
    s.y1 = 2000;
    s.x2 = 3000;
    s.y2 = 2500;
    s.drawWidth = 2;
    s.fillColour = 255;
    s.alignment = 1;
    s.innerText = QStringLiteral("Total");
    return s;
}

// One record of each packed layout, a shape whose draw width overflows, and
// a text with terminal control characters.
std::vector<PrintItemRecord> sampleJob()
{
    // The order matters to the tests: the JSON test reads record n as the nth item pushed here,
    // and its length check counts seven.
    std::vector<PrintItemRecord> job;
    job.push_back(item(Kind::TextEndLine, toWindows1252(QStringLiteral("Grüße, Welt"))));
    job.back().fontBold = true;
    job.back().curX = 850.5f;
    job.push_back(item(Kind::Box, packed::writeShape(box())));
    job.back().alignH = 1;
    // 0xAF is negative where char is signed; the tests expect the code 175, so it has to be read
    // back as an unsigned byte.
    job.push_back(item(Kind::CharRowStay, packed::writeCharRow('\xAF', 0, 850, 11000)));
    job.push_back(item(Kind::Picture, packed::writePicture("logo.png", 1440, 720)));
    // The four numbers are x1, x2, y1 and y2 in that order: the JSON test reads 1000 and 5000 as
    // the horizontal pair, 100 and 400 as the vertical one.
    job.push_back(item(Kind::BoxedTextStay, packed::writeBoxedText("Centred", numberField(1000, 10) +
                                                                                  numberField(5000, 10) +
                                                                                  numberField(100, 10) +
                                                                                  numberField(400, 10))));
    std::string overflowing = packed::writeShape(box());
    // Five characters replace five, so the fields behind the draw width keep their positions and
    // can still be checked.
    overflowing.replace(40, 5, "99999"); // draw width, positions 41-45: beyond 16 bits
    job.push_back(item(Kind::Circle, overflowing));
    // A hex escape takes every hex digit that follows, so the space after \x07 is needed: without
    // it the c of "clear" would become part of the number.
    job.push_back(item(Kind::TextStay, "bell\x07 clear\x1b[2J"));
    return job;
}

class PavoInspect : public ::testing::Test {
protected:
    // The QFile closes when the function returns, which hands over the bytes before the tool is
    // started. Writing a name again truncates the old file, as the wrong-length test does with
    // pavo.dfn.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // The records are laid end to end with no header, so seven of them make a file of 7 * 263 =
    // 1841 bytes.
    QString writeJob(const QString& name, const std::vector<PrintItemRecord>& records)
    {
        QByteArray bytes;
        for (const auto& r : records) {
            const auto raw = r.encode();
            bytes.append(reinterpret_cast<const char*>(raw.data()), static_cast<qsizetype>(raw.size()));
        }
        return write(name, bytes);
    }

    // The name is fixed because the definitions test passes no option, and the tool then goes by
    // the file name.
    QString writeDefinitions(const DefinitionsRecord& record)
    {
        const auto raw = record.encode();
        return write(QStringLiteral("pavo.dfn"),
                     QByteArray(reinterpret_cast<const char*>(raw.data()), static_cast<qsizetype>(raw.size())));
    }

    QTemporaryDir dir;
};

TEST_F(PavoInspect, TextOutputNamesEveryFieldAndTheDecodedParameters)
{
    const ToolRun run = inspect({writeJob(QStringLiteral("pavo.rpt"), sampleJob())});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const char* expected :
         {"Record 7", "NoCenter: 0", "FontName: \"Arial\"\n", "FontSize: 12", "FontBold: true", "CurX: 850.5",
          "Kind: 15", "CenterShiftSpare: 0", "Centered: 0", "text: \"Grüße, Welt\"", "x1: 1000", "fillColour: 255",
          "innerText: \"Total\"", "characterCode: 175", "path: \"logo.png\"", "height: 720", "text: \"Centred\"",
          "y2: 400", "drawWidth: undecodable (", "text: \"bell\\x07 clear\\x1b[2J\""})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(expected))) << expected;
    // Nothing from a file reaches the terminal as a control character.
    EXPECT_FALSE(run.rawOut.contains('\x1b'));
    EXPECT_FALSE(run.rawOut.contains('\x07'));
}

TEST_F(PavoInspect, JsonHoldsTheRecordsWithTheirDecodedValues)
{
    const ToolRun run = inspect({QStringLiteral("--json"), writeJob(QStringLiteral("pavo.rpt"), sampleJob())});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject file = parsedJson(run);
    EXPECT_EQ(file[QStringLiteral("type")].toString(), QStringLiteral("items"));
    EXPECT_EQ(file[QStringLiteral("length")].toInt(), 7 * 263);
    const QJsonArray records = file[QStringLiteral("records")].toArray();
    ASSERT_EQ(records.size(), 7);
    const auto record = [&](int n) { return records[n - 1].toObject(); };
    const auto decoded = [&](int n) { return record(n)[QStringLiteral("DecodedItemText")].toObject(); };

    EXPECT_EQ(record(1)[QStringLiteral("record")].toInt(), 1);
    // JSON keeps the stored width, "Arial" and 20 spaces, where the text output shows the name
    // without padding.
    EXPECT_EQ(record(1)[QStringLiteral("FontName")].toString(), QStringLiteral("Arial").leftJustified(25));
    EXPECT_EQ(record(1)[QStringLiteral("Kind")].toInt(), 2);
    EXPECT_TRUE(record(1)[QStringLiteral("FontBold")].toBool());
    EXPECT_EQ(record(1)[QStringLiteral("CurX")].toDouble(), 850.5);
    EXPECT_EQ(decoded(1)[QStringLiteral("text")].toString(), QStringLiteral("Grüße, Welt"));

    EXPECT_EQ(record(2)[QStringLiteral("AlignH")].toInt(), 1);
    EXPECT_EQ(decoded(2)[QStringLiteral("x1")].toDouble(), 1000);
    EXPECT_EQ(decoded(2)[QStringLiteral("y2")].toDouble(), 2500);
    EXPECT_EQ(decoded(2)[QStringLiteral("drawWidth")].toInt(), 2);
    EXPECT_EQ(decoded(2)[QStringLiteral("fillColour")].toInt(), 255);
    EXPECT_EQ(decoded(2)[QStringLiteral("drawMode")].toInt(), 13);
    EXPECT_EQ(decoded(2)[QStringLiteral("alignment")].toInt(), 1);
    EXPECT_EQ(decoded(2)[QStringLiteral("innerText")].toString(), QStringLiteral("Total"));

    EXPECT_EQ(decoded(3)[QStringLiteral("character")].toString(), QStringLiteral("¯"));
    EXPECT_EQ(decoded(3)[QStringLiteral("characterCode")].toInt(), 175);
    EXPECT_EQ(decoded(3)[QStringLiteral("direction")].toInt(), 0);
    EXPECT_EQ(decoded(3)[QStringLiteral("start")].toDouble(), 850);
    EXPECT_EQ(decoded(3)[QStringLiteral("end")].toDouble(), 11000);

    EXPECT_EQ(decoded(4)[QStringLiteral("path")].toString(), QStringLiteral("logo.png"));
    EXPECT_EQ(decoded(4)[QStringLiteral("width")].toDouble(), 1440);
    EXPECT_EQ(decoded(4)[QStringLiteral("height")].toDouble(), 720);

    EXPECT_EQ(decoded(5)[QStringLiteral("text")].toString(), QStringLiteral("Centred"));
    EXPECT_EQ(decoded(5)[QStringLiteral("x1")].toDouble(), 1000);
    EXPECT_EQ(decoded(5)[QStringLiteral("x2")].toDouble(), 5000);
    EXPECT_EQ(decoded(5)[QStringLiteral("y1")].toDouble(), 100);
    EXPECT_EQ(decoded(5)[QStringLiteral("y2")].toDouble(), 400);

    // The overflowing draw width is reported; the other fields still read.
    EXPECT_TRUE(decoded(6)[QStringLiteral("drawWidth")].toObject()[QStringLiteral("undecodable")].toString().contains(
        QStringLiteral("draw width")));
    // Record 6 has the same packed bytes as record 2 apart from the five replaced characters, so
    // its other values are the same.
    EXPECT_EQ(decoded(6)[QStringLiteral("x1")].toDouble(), 1000);
    EXPECT_EQ(decoded(6)[QStringLiteral("fillColour")].toInt(), 255);
    EXPECT_EQ(decoded(6)[QStringLiteral("innerText")].toString(), QStringLiteral("Total"));
}

TEST_F(PavoInspect, DefinitionsFileShowsEachFieldByName)
{
    DefinitionsRecord definitions = DefinitionsRecord::created({1.5f, 1.5f, 1.5f, 3.5f});
    // Left is the first margin: 2.25 replaces the first 1.5, and 3.5 stays fourth. These fractions
    // are exact in binary, so the comparisons need no tolerance.
    definitions.setMargin(MarginSide::Left, 2.25);
    const QString path = writeDefinitions(definitions);

    const ToolRun text = inspect({path});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    // The fragments stop inside the lists and fix only their first entries; the JSON part checks
    // list lengths and later entries.
    for (const char* expected : {"ZoomOptionValues: [1, 1, 1, 0", "SpareIntegers: [0, 0", "SpareTexts: [\"\", \"\"",
                                 "PartColours: [13237495, 2850265", "MarginValues: [2.25, 1.5, 1.5, 3.5, 0",
                                 "SpareText: \"\""})
        EXPECT_TRUE(text.out.contains(QLatin1String(expected))) << expected;

    const ToolRun json = inspect({QStringLiteral("--json"), path});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonObject record = parsedJson(json)[QStringLiteral("record")].toObject();
    EXPECT_EQ(record[QStringLiteral("ZoomOptionValues")].toArray().size(), 50);
    EXPECT_EQ(record[QStringLiteral("ZoomOptionValues")][0].toInt(), 1);
    EXPECT_EQ(record[QStringLiteral("PartColours")][20].toInt(), 16711680);
    EXPECT_EQ(record[QStringLiteral("MarginValues")][0].toDouble(), 2.25);
    EXPECT_EQ(record[QStringLiteral("MarginValues")][3].toDouble(), 3.5);
    EXPECT_EQ(record[QStringLiteral("SpareTexts")].toArray().size(), 7);
    EXPECT_EQ(record[QStringLiteral("SpareText")].toString(), QString(14, QLatin1Char(' ')));
}

TEST_F(PavoInspect, TheOptionSaysWhichFileItIsWhateverTheName)
{
    const QString path = writeJob(QStringLiteral("job.bin"), {item(Kind::TextStay, "x")});
    // A name that tells nothing, with no option given, is status 2; a file that does not fit the
    // kind it is said to be is status 1.
    EXPECT_EQ(inspect({path}).exitCode, 2);
    const ToolRun asItems = inspect({QStringLiteral("--items"), path});
    EXPECT_EQ(asItems.exitCode, 0) << asItems.err.toStdString();
    EXPECT_TRUE(asItems.out.contains(QLatin1String("Record 1")));
    // 263 bytes are too short for a definitions record.
    EXPECT_EQ(inspect({QStringLiteral("--definitions"), path}).exitCode, 1);
}

TEST_F(PavoInspect, AFileOfTheWrongLengthIsReportedNotGuessedAt)
{
    struct Case {
        const char* name;
        qsizetype length;
        std::vector<const char*> said;
    };
    // 300 is 263 + 37 and 262 is one byte short, so neither is whole records; an empty definitions
    // file is refused too. The capital PAVO.RPT shows that the name is matched without regard to
    // case.
    const std::vector<Case> cases{
        {"pavo.rpt", 300, {"300 bytes", "263-byte"}},
        {"PAVO.RPT", 262, {"262 bytes", "263-byte"}},
        {"pavo.dfn", 1000, {"1000 bytes", "1024-byte"}},
        {"pavo.dfn", 0, {"0 bytes", "1024-byte"}},
    };
    for (const Case& c : cases) {
        const QString path = write(QLatin1String(c.name), QByteArray(c.length, '\0'));
        for (const bool json : {false, true}) {
            const ToolRun run = inspect(json ? QStringList{QStringLiteral("--json"), path} : QStringList{path});
            EXPECT_NE(run.exitCode, 0) << c.name << " " << c.length;
            EXPECT_TRUE(run.out.isEmpty()) << c.name;
            for (const char* said : c.said)
                EXPECT_TRUE(run.err.contains(QLatin1String(said))) << c.name << ": " << run.err.toStdString();
        }
    }
    EXPECT_EQ(inspect({dir.filePath(QStringLiteral("missing.rpt"))}).exitCode, 1);
}

} // namespace
} // namespace Pavo::Internal::test
