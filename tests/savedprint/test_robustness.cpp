// Any file given to ReadPrint: the saved files of the fuzzing corpus replay
// cleanly, and malformed files are ignored line by line or end the replay
// with a beep, keeping what came before. Real page canvas and pictures.

#include "../support/ControlFixture.h"

#include <QDir>

#include <random>

namespace Pavo::Internal::test {
namespace {

using Robustness = ControlFixture;

const QString kCorpusDir = QStringLiteral(PAVO_FIXTURES_DIR "/savedprint");

void writeFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

std::string text(const PrintItemRecord& r) { return r.itemText.substr(0, r.itemText.find_last_not_of(' ') + 1); }

TEST_F(Robustness, EverySavedFileOfTheCorpusReplaysWithoutAFailure)
{
    const QStringList corpus = QDir(kCorpusDir).entryList({QStringLiteral("*.saved")}, QDir::Files);
    ASSERT_GE(corpus.size(), 2);
    // the corpus names its picture relative to the current directory
    ASSERT_TRUE(QFile::copy(kCorpusDir + QStringLiteral("/pavo-seed.png"), path("pavo-seed.png")));
    PavoPP1LTR& c = started(Canvas::Qt);
    for (const QString& name : corpus) {
        SCOPED_TRACE(name.toStdString());
        const auto before = records().size();
        c.ReadPrint(kCorpusDir + QLatin1Char('/') + name);
        EXPECT_EQ(messages->beeps, 0);
        EXPECT_TRUE(messages->shown.empty());
        EXPECT_GT(records().size(), before + 5);
    }
}

TEST_F(Robustness, MalformedFilesAreIgnoredLineByLineOrEndTheReplayWithABeep)
{
    std::mt19937 random(20240611);
    std::string garbage(256 * 1024, '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(random());

    constexpr int kAny = -1;
    const struct {
        const char* what;
        std::string bytes;
        int beeps;
        int messages;
        int records;
    } cases[] = {
        {"empty lines", "\r\n\r\n\r\n1 a\r\n\r\n", 0, 0, 1},
        {"lines of one character", "1\r\n2\r\n9\r\n \r\n\x01\r\n", 0, 0, 0},
        {"unknown codes", "99 x\r\n00\r\nzz\r\n5 a\r\n94\r\n", 0, 0, 0},
        {"numbers that do not parse", "21xab\r\n22 abc \r\n28-\r\n1 a\r\n", 0, 0, 1},
        {"a number that overflows its member", "1 a\r\n22 1e39 \r\n1 b\r\n", 1, 0, 1},
        {"a huge number", "1 a\r\n210" + std::string(400, '9') + "\r\n1 b\r\n", 1, 0, 1},
        {"packed shape parameters that overflow", "1 a\r\n150" + std::string(40, ' ') + "99999\r\n", 1, 0, 1},
        // the picture's own message, and the replay goes on
        {"a picture that does not exist", "1100/no/such/folder/picture.png\r\n1 a\r\n", 1, 1, 1},
        {"a picture that is no picture", "1100input.saved\r\n1 a\r\n", 0, 1, 1},
        {"line feeds without carriage returns", "1 a\n1 b\n", 0, 0, 1},
        {"binary garbage", garbage, kAny, kAny, kAny},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        control.reset();
        PavoPP1LTR& replaying = started(Canvas::Qt);
        writeFile(path("input.saved"), c.bytes);
        replaying.ReadPrint(QStringLiteral("input.saved"));
        if (c.beeps != kAny) {
            EXPECT_EQ(messages->beeps, c.beeps);
        }
        if (c.messages != kAny) {
            EXPECT_EQ(static_cast<int>(messages->shown.size()), c.messages);
        }
        if (c.records != kAny) {
            EXPECT_EQ(static_cast<int>(records().size()), c.records);
        }
        // the control still records after the replay
        const auto before = records().size();
        replaying.printText(QStringLiteral("afterwards"), Pavo::A1_StayWhereYouAre);
        EXPECT_EQ(records().size(), before + 1);
    }
}

TEST_F(Robustness, AFileOfFiftyMegabytesIsReadToItsEnd)
{
    // Made here, not kept in the tree: lines the replay ignores, an item
    // every 100th line, and one text of the longest line the format holds.
    std::string big;
    big.reserve(51 * 1024 * 1024);
    const std::string ignored = "99" + std::string(150, 'z') + "\r\n";
    int items = 0;
    for (int line = 0; big.size() < 20 * 1024 * 1024; ++line) {
        if (line % 100 == 0) {
            big += "22 2000 \r\n1 item " + std::to_string(items) + "\r\n";
            ++items;
        } else {
            big += ignored;
        }
    }
    big += "1 " + std::string(180, 'x') + "\r\n";
    ++items;
    while (big.size() < 50 * 1024 * 1024)
        big += ignored;
    big += "1 last line";
    ++items;

    PavoPP1LTR& c = started(Canvas::Qt);
    writeFile(path("big.saved"), big);
    big.clear();
    c.ReadPrint(QStringLiteral("big.saved"));
    EXPECT_EQ(messages->beeps, 0);
    const auto recorded = records();
    ASSERT_EQ(static_cast<int>(recorded.size()), items);
    EXPECT_EQ(text(recorded[recorded.size() - 2]), std::string(180, 'x'));
    EXPECT_EQ(text(recorded.back()), "last line");
}

TEST_F(Robustness, AFileWithoutEndOrOfOneHugeLineEndsTheReplayAtOnceWithABeep)
{
    // A sparse file of 4 GiB that holds no item, a file that has no end, and
    // one line of 10 MB after an item, which stays recorded.
    {
        QFile sparse(path("sparse.saved"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(qint64{4} * 1024 * 1024 * 1024));
    }
    writeFile(path("huge-line.saved"), "1 before\r\n1 " + std::string(10 * 1024 * 1024, 'x') + "\r\n1 after\r\n");
    const struct {
        QString file;
        std::size_t records;
    } cases[] = {
        {path("sparse.saved"), 0},
        {QStringLiteral("/proc/self/pagemap"), 0},
        {path("huge-line.saved"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        control.reset();
        PavoPP1LTR& replaying = started(Canvas::Qt);
        replaying.ReadPrint(c.file);
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_TRUE(messages->shown.empty());
        EXPECT_EQ(records().size(), c.records);
    }
}

TEST_F(Robustness, AThousandMissingPicturesGiveOneMessageAndTheReplayGoesOn)
{
    std::string file;
    for (int i = 0; i < 1000; ++i)
        file += "1100/no/such/folder/picture" + std::to_string(i) + ".png\r\n1 item\r\n";
    file += "1100input.saved\r\n";
    writeFile(path("input.saved"), file);
    PavoPP1LTR& c = started(Canvas::Qt);
    c.ReadPrint(QStringLiteral("input.saved"));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->shown[0].text.startsWith(
        QStringLiteral("You defined a bitmap file named /no/such/folder/picture0.png\r\nfor printing picture,")));
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(records().size(), 1000u);

    // The next replay tells of its own first missing picture again.
    c.ReadPrint(QStringLiteral("input.saved"));
    EXPECT_EQ(messages->shown.size(), 2u);
    // Outside a replay every missing picture is told.
    c.printPicture(QStringLiteral("/no/such/picture.png"), Pavo::A0_AlignPicHorizontalNone, Pavo::A0_AlignPicVerticalNone);
    c.printPicture(QStringLiteral("/no/such/picture.png"), Pavo::A0_AlignPicHorizontalNone, Pavo::A0_AlignPicVerticalNone);
    EXPECT_EQ(messages->shown.size(), 4u);
}

} // namespace
} // namespace Pavo::Internal::test
