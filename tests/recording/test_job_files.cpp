// The job files: emptied and created at job start, whole records only, and
// clear errors when the directory or a file cannot be used.

#include "../../control/recording/JobFiles.h"

#include <PavoPP1LTR/PavoError.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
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
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    try {
        files.open(dir.path(), kDefaults);
        FAIL() << "expected an error";
    } catch (const PavoError& e) {
        EXPECT_EQ(e.number(), PavoError::PathFileAccessError);
        EXPECT_TRUE(e.message().contains(QLatin1String("pavo.rpt")));
    }
    EXPECT_FALSE(files.isOpen());
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(JobFilesTest, FailedWriteKeepsOnlyWholeRecords)
{
    files.open(dir.path(), kDefaults);
    files.write(1, PrintItemRecord{});
    files.write(2, PrintItemRecord{});

    // The file may grow only 100 bytes more: the third record is cut short.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before;
    limit.rlim_cur = 2 * 263 + 100;
    setrlimit(RLIMIT_FSIZE, &limit);
    bool failed = false;
    try {
        files.write(3, PrintItemRecord{});
    } catch (const PavoError& e) {
        failed = true;
        EXPECT_EQ(e.number(), PavoError::DeviceIoError);
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(failed);
    EXPECT_EQ(QFile(file("pavo.rpt")).size(), 2 * 263);
    EXPECT_EQ(files.itemCount(), 2);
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

} // namespace
} // namespace Pavo::Internal
