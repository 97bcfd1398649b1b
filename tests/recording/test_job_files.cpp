// The job files: emptied and created at job start, whole records only, and
// clear errors when the directory or a file cannot be used; never written
// through a link; one job a directory, in this process or another.

#include "../support/ControlFixture.h"

#include "../../control/recording/JobFiles.h"

#include <PavoPP1LTR/PavoError.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pavo::Internal {
namespace {

constexpr std::array<float, 4> kDefaults{1.5f, 1.5f, 1.5f, 3.5f};

class JobFilesTest : public ::testing::Test {
protected:
    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }
    void writeFile(const char* name, const QByteArray& bytes)
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QTemporaryDir dir;
    JobFiles files;
};

TEST_F(JobFilesTest, OpeningEmptiesTheItemFileAndCreatesDefinitions)
{
    writeFile("pavo.rpt", QByteArray(263 * 3, 'x'));
    EXPECT_EQ(files.open(dir.path(), kDefaults), JobFiles::DefinitionsOrigin::Created);
    EXPECT_EQ(QFile(file("pavo.rpt")).size(), 0);
    EXPECT_EQ(QFile(file("pavo.dfn")).size(), 1024);
    EXPECT_EQ(files.definitions(), DefinitionsRecord::created(kDefaults));
    EXPECT_EQ(files.itemCount(), 0);
}

TEST_F(JobFilesTest, ExistingDefinitionsAreReadNotRewritten)
{
    auto earlier = DefinitionsRecord::created(kDefaults);
    earlier.setMargin(MarginSide::Left, 2.25);
    const auto bytes = earlier.encode();
    writeFile("pavo.dfn", QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

    EXPECT_EQ(files.open(dir.path(), kDefaults), JobFiles::DefinitionsOrigin::Read);
    EXPECT_DOUBLE_EQ(files.definitions().margin(MarginSide::Left), 2.25);
}

TEST_F(JobFilesTest, ShortDefinitionsFileIsMadeAnewNotReadAsZeros)
{
    writeFile("pavo.dfn", QByteArray(10, '\x7f'));
    EXPECT_EQ(files.open(dir.path(), kDefaults), JobFiles::DefinitionsOrigin::ReplacedShort);
    EXPECT_EQ(files.definitions(), DefinitionsRecord::created(kDefaults));
    EXPECT_EQ(QFile(file("pavo.dfn")).size(), 1024);
}

TEST_F(JobFilesTest, RecordsAreWrittenAndReadBackByNumber)
{
    files.open(dir.path(), kDefaults);
    PrintItemRecord a;
    a.kind = 1;
    a.setItemText("first");
    PrintItemRecord b;
    b.kind = 2;
    b.setItemText("second");
    files.write(1, a);
    files.write(2, b);
    EXPECT_EQ(files.itemCount(), 2);
    EXPECT_EQ(QFile(file("pavo.rpt")).size(), 2 * 263);
    EXPECT_EQ(files.read(2), b);
    // Rewrite in place, and a slot past the end reads as zeros.
    a.centered = -1;
    files.write(1, a);
    EXPECT_EQ(files.read(1), a);
    EXPECT_EQ(files.itemCount(), 2);
    EXPECT_EQ(files.read(3), PrintItemRecord::decode({}));

    // Reading record 1 brings record 2 along; a rewrite of 2 is still seen.
    EXPECT_EQ(files.read(1), a);
    b.centerShiftPreview = 99;
    files.write(2, b);
    EXPECT_EQ(files.read(2), b);
    // Records appended after a read are seen too.
    PrintItemRecord c;
    c.kind = 16;
    files.write(3, c);
    EXPECT_EQ(files.read(3), c);
}

TEST_F(JobFilesTest, WithoutAnOpenJobEveryAccessIsAClearError)
{
    try {
        files.write(1, PrintItemRecord{});
        FAIL() << "expected an error";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::BadFileNameOrNumber);
        EXPECT_TRUE(e.message().contains(QLatin1String("StartPavoPrintPreview")));
    }
}

TEST_F(JobFilesTest, UnwritableDirectoryFailsNamingTheFileAndLeavesNothingOpen)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root can write into a read-only directory";
    // Without files the definitions file cannot be made; with a definitions
    // file that may be written, the item file cannot.
    for (const char* failing : {"pavo.dfn", "pavo.rpt"}) {
        SCOPED_TRACE(failing);
        if (QLatin1String(failing) == QLatin1String("pavo.rpt"))
            writeFile("pavo.dfn", QByteArray(1024, '\0'));
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        try {
            files.open(dir.path(), kDefaults);
            ADD_FAILURE() << "expected an error";
        } catch (const PavoError& e) {
            EXPECT_EQ(e.number(), PavoError::PathFileAccessError);
            EXPECT_TRUE(e.message().contains(QLatin1String(failing))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromLocal8Bit(std::strerror(EACCES))));
        }
        EXPECT_FALSE(files.isOpen());
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// The file may grow only up to `limitBytes` while the callable runs; what it
// throws is returned.
std::optional<PavoError> failingWithFileSizeLimit(std::uint64_t limitBytes, const std::function<void()>& run)
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before;
    limit.rlim_cur = limitBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::optional<PavoError> thrown;
    try {
        run();
    } catch (const PavoError& e) {
        thrown = e;
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    return thrown;
}

PrintItemRecord numbered(RecordNumber n)
{
    PrintItemRecord record;
    record.kind = 1;
    record.setItemText("record " + std::to_string(n));
    return record;
}

TEST_F(JobFilesTest, FailedWriteKeepsOnlyWholeRecords)
{
    // Records gathered at the end reach the file when the buffer is full, at
    // an explicit flush, or before a rewrite in place; one written in place
    // goes at once (and fails as these do). Each failure names the first record that did not reach
    // the file and leaves it ending with a whole record.
    const struct {
        const char* what;
        RecordNumber inFile;   // written out before the limit is set
        RecordNumber gathered;   // written after it, up to the failing call
        std::function<void(JobFiles&)> failingCall;
        RecordNumber firstLost;
        RecordNumber kept;
    } cases[] = {
        {"explicit flush", 2, 10, [](JobFiles& f) { f.flush(); }, 5, 4},
        {"the write that fills the buffer", 0, 63, [](JobFiles& f) { f.write(64, numbered(64)); }, 5, 4},
        {"a rewrite in place while records are gathered", 2, 10,
         [](JobFiles& f) { f.write(1, numbered(1)); }, 5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files.open(dir.path(), kDefaults);
        for (RecordNumber n = 1; n <= c.inFile; ++n)
            files.write(n, numbered(n));
        files.flush();
        for (RecordNumber n = c.inFile + 1; n <= c.inFile + c.gathered; ++n)
            files.write(n, numbered(n));

        // Room for four records and a part of the fifth.
        const auto thrown = failingWithFileSizeLimit(4 * 263 + 100, [&] { c.failingCall(files); });
        ASSERT_TRUE(thrown.has_value());
        EXPECT_EQ(thrown->number(), PavoError::DeviceIoError);
        EXPECT_TRUE(thrown->message().contains(QStringLiteral("record %1 ").arg(c.firstLost))) << thrown->message().toStdString();
        // the system's reason for the part that could not be written
        EXPECT_TRUE(thrown->message().contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << thrown->message().toStdString();

        EXPECT_EQ(QFile(file("pavo.rpt")).size(), c.kept * 263);
        EXPECT_EQ(files.itemCount(), c.kept) << "the records that failed are not written again";
        for (RecordNumber n = 1; n <= c.kept; ++n)
            EXPECT_EQ(files.read(n), numbered(n)) << n;
    }
}

TEST_F(JobFilesTest, ReadsSeeRecordsNotYetWrittenOut)
{
    files.open(dir.path(), kDefaults);
    // More than a buffer's worth, ending inside the second one.
    constexpr RecordNumber kWritten = 100;
    for (RecordNumber n = 1; n <= kWritten; ++n) {
        files.write(n, numbered(n));
        if (n == 3) {
            EXPECT_EQ(files.read(3), numbered(3)) << "read right after its write";
        }
    }
    EXPECT_EQ(files.itemCount(), kWritten);

    for (RecordNumber n = kWritten + 1; n <= kWritten + 5; ++n)
        files.write(n, numbered(n));
    // A scan across the records written out and those still gathered.
    std::vector<unsigned char> block(20 * 263);
    ASSERT_EQ(files.readRecords(kWritten - 9, block), 15);
    for (RecordNumber i = 0; i < 15; ++i) {
        PrintItemRecord::Bytes bytes{};
        std::copy_n(block.begin() + i * 263, 263, bytes.begin());
        EXPECT_EQ(PrintItemRecord::decode(bytes), numbered(kWritten - 9 + i)) << i;
    }

    // A record rewritten in place while later ones are gathered: both the
    // rewrite and the later records are kept, in their places.
    for (RecordNumber n = kWritten + 6; n <= kWritten + 8; ++n)
        files.write(n, numbered(n));
    PrintItemRecord centred = numbered(2);
    centred.centerShiftPreview = 42;
    files.write(2, centred);
    files.write(kWritten + 9, numbered(kWritten + 9));
    EXPECT_EQ(files.read(2), centred);
    EXPECT_EQ(files.read(kWritten + 8), numbered(kWritten + 8));
    EXPECT_EQ(files.read(kWritten + 9), numbered(kWritten + 9));
    EXPECT_EQ(files.itemCount(), kWritten + 9);

    // Closing writes out what is gathered; so does a job that goes without.
    files.write(kWritten + 10, numbered(kWritten + 10));
    files.close();
    EXPECT_EQ(QFile(file("pavo.rpt")).size(), (kWritten + 10) * 263);
    {
        JobFiles dropped;
        dropped.open(dir.path(), kDefaults);
        dropped.write(1, numbered(1));
    }
    EXPECT_EQ(QFile(file("pavo.rpt")).size(), 263);
}

TEST_F(JobFilesTest, DirectoryThatDoesNotExistFailsNamingTheFile)
{
    try {
        files.open(dir.filePath(QStringLiteral("missing/deeper")), kDefaults);
        FAIL() << "expected an error";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::PathFileAccessError);
        EXPECT_TRUE(e.message().contains(QLatin1String("pavo.rpt")));
    }
    EXPECT_FALSE(files.isOpen());
}


TEST_F(JobFilesTest, JobFilesAreNeverWrittenThroughALinkNorOpenedWhenTheyAreNoFile)
{
    const QString target = dir.filePath(QStringLiteral("elsewhere"));
    const QByteArray targetBytes("the user's own file, not a job file");
    const auto link = [&](const char* name) { ASSERT_EQ(::symlink(qPrintable(target), qPrintable(file(name))), 0); };
    const auto targetFile = [&](qsizetype size) {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(targetBytes.leftJustified(size, 'x'));
    };
    const struct {
        const char* what;
        std::function<void()> plant;
        bool refused;   // else the job opens with a new, empty item file
        qsizetype targetSize;   // -1: the target must not exist afterwards
    } cases[] = {
        {"definitions linked to a short file", [&] { targetFile(100); link("pavo.dfn"); }, true, 100},
        {"definitions linked to a longer file", [&] { targetFile(2000); link("pavo.dfn"); }, true, 2000},
        {"definitions as a dangling link", [&] { link("pavo.dfn"); }, true, -1},
        {"definitions as a pipe", [&] { ASSERT_EQ(::mkfifo(qPrintable(file("pavo.dfn")), 0600), 0); }, true, -1},
        {"definitions as a directory", [&] { ASSERT_TRUE(QDir(dir.path()).mkdir("pavo.dfn")); }, true, -1},
        {"item file linked to a file", [&] { targetFile(3 * 263); link("pavo.rpt"); }, false, 3 * 263},
        {"item file as a dangling link", [&] { link("pavo.rpt"); }, false, -1},
        {"item file as a pipe", [&] { ASSERT_EQ(::mkfifo(qPrintable(file("pavo.rpt")), 0600), 0); }, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files.close();
        for (const char* name : {"pavo.rpt", "pavo.dfn", "elsewhere"}) {
            QFile::remove(file(name));
            QDir(dir.path()).rmdir(QLatin1String(name));
        }
        c.plant();
        if (c.refused) {
            try {
                files.open(dir.path(), kDefaults);
                ADD_FAILURE() << "expected an error";
            } catch (const PavoError& e) {
                EXPECT_EQ(e.number(), PavoError::PathFileAccessError);
                EXPECT_TRUE(e.message().contains(QLatin1String("pavo.dfn"))) << e.message().toStdString();
            }
            EXPECT_FALSE(files.isOpen());
        } else {
            files.open(dir.path(), kDefaults);
            files.write(1, PrintItemRecord{});
            files.flush();
            const QFileInfo item(file("pavo.rpt"));
            EXPECT_FALSE(item.isSymLink());
            EXPECT_TRUE(item.isFile());
            EXPECT_EQ(item.size(), 263);
        }
        if (c.targetSize < 0) {
            EXPECT_FALSE(QFileInfo::exists(target));
        } else {
            QFile kept(target);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), targetBytes.leftJustified(c.targetSize, 'x'));
        }
    }
}

TEST_F(JobFilesTest, ALongerDefinitionsFileIsReadAndCutToItsRecord)
{
    auto earlier = DefinitionsRecord::created(kDefaults);
    earlier.setMargin(MarginSide::Top, 2.5);
    const auto bytes = earlier.encode();
    writeFile("pavo.dfn", QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()) + QByteArray(500, 'z'));
    EXPECT_EQ(files.open(dir.path(), kDefaults), JobFiles::DefinitionsOrigin::Read);
    EXPECT_DOUBLE_EQ(files.definitions().margin(MarginSide::Top), 2.5);
    EXPECT_EQ(QFile(file("pavo.dfn")).size(), 1024);
}

TEST_F(JobFilesTest, ASecondJobInTheDirectoryIsRefusedAndTheFirstGoesOn)
{
    files.open(dir.path(), kDefaults);
    PrintItemRecord first;
    first.setItemText("first job");
    files.write(1, first);

    JobFiles second;
    try {
        second.open(dir.path(), kDefaults);
        FAIL() << "expected an error";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::FileAlreadyOpen);
        EXPECT_TRUE(e.message().contains(QLatin1String("in use"))) << e.message().toStdString();
    }
    EXPECT_FALSE(second.isOpen());
    files.write(2, first);
    files.flush();
    EXPECT_EQ(QFile(file("pavo.rpt")).size(), 2 * 263) << "the first job's file is the one in the directory";
    EXPECT_EQ(files.read(1), first);

    // Once the first job is closed its files stay readable, and the
    // directory takes the next job.
    files.close();
    EXPECT_EQ(QFile(file("pavo.rpt")).size(), 2 * 263);
    second.open(dir.path(), kDefaults);
    EXPECT_EQ(second.itemCount(), 0);
}

TEST_F(JobFilesTest, TheLockHoldsAgainstAnotherProcess)
{
    // flock(1) takes the same lock the job takes, in a process of its own.
    const auto otherProcessCanLock = [&] {
        return QProcess::execute(QStringLiteral("flock"), {QStringLiteral("--nonblock"), file("pavo.dfn"),
                                                           QStringLiteral("true")}) == 0;
    };
    files.open(dir.path(), kDefaults);
    files.write(1, PrintItemRecord{});
    EXPECT_FALSE(otherProcessCanLock());
    files.close();
    EXPECT_TRUE(otherProcessCanLock());

    // While another process holds the directory, a job start changes nothing.
    QProcess holder;
    holder.start(QStringLiteral("flock"), {file("pavo.dfn"), QStringLiteral("sh"), QStringLiteral("-c"),
                                           QStringLiteral("echo held; read line")});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    try {
        files.open(dir.path(), kDefaults);
        ADD_FAILURE() << "expected an error";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::FileAlreadyOpen);
    }
    EXPECT_EQ(QFile(file("pavo.rpt")).size(), 263) << "the other job's item file was left as it was";
    holder.write("done\n");
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(10000));
    files.open(dir.path(), kDefaults);
    EXPECT_EQ(files.itemCount(), 0);
}

TEST_F(JobFilesTest, RecordingIntoARemovedDirectoryIsReportedAtTheNextWrites)
{
    const QString inner = dir.filePath(QStringLiteral("job"));
    ASSERT_TRUE(QDir().mkdir(inner));
    files.open(inner, kDefaults);
    files.write(1, PrintItemRecord{});
    ASSERT_TRUE(QDir(inner).removeRecursively());
    try {
        // within a page's worth of items
        for (RecordNumber n = 2; n <= 100; ++n)
            files.write(n, PrintItemRecord{});
        FAIL() << "expected an error";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::PathFileAccessError);
        EXPECT_TRUE(e.message().contains(QLatin1String("removed"))) << e.message().toStdString();
    }
}

using TwoControls = test::ControlFixture;

TEST_F(TwoControls, ASecondControlStartingInTheSameDirectoryIsRefusedAndTheFirstRecordsOn)
{
    PavoPP1LTR& first = started();
    first.printText(QStringLiteral("one"), Pavo::A1_StayWhereYouAre);

    test::ScriptedServices made = test::scriptedServices();
    made.services->makePageCanvas = [] { return std::make_unique<test::TestSurface>(); };
    const std::unique_ptr<PavoPP1LTR> second = makeControl(std::move(made.services));
    try {
        second->StartPavoPrintPreview();
        FAIL() << "expected an error";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::FileAlreadyOpen);
    }
    first.printText(QStringLiteral("two"), Pavo::A1_StayWhereYouAre);
    first.printLastPage();
    // The end of the job has written every record out.
    EXPECT_GE(QFileInfo(path("pavo.rpt")).size(), 3 * 263) << "two texts and the page number";
    EXPECT_GE(records().size(), 2u);
    EXPECT_EQ(records().at(1).itemText.substr(0, 3), "two");
}

} // namespace
} // namespace Pavo::Internal
