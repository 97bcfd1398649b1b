// pavo-render end to end: a job recorded by the example host becomes PNG
// pages; the job directory is only read; wrong arguments and unusable jobs
// are refused with their exit status.

#include "../viewer/RendererFixture.h"

#include "../support/ToolRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

namespace Pavo::Internal::test {
namespace {

// Runs pavo-render on whole jobs and checks its exit status, its messages and the PNG files it
// writes. The job comes from the example host, from writeJob or straight from JobFiles, and lies
// in a different directory than the pages, which are read back as images or listed by name. Wrong
// arguments are expected to end with status 2, jobs that cannot be rendered in full with status 1.
// The fixture asks only for pavo-render; the tests that start the example host look for it
// themselves.
class PavoRenderTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(kPavoRender).isExecutable())
            GTEST_SKIP() << "pavo-render is not built";
        ASSERT_TRUE(jobDir.isValid());
        ASSERT_TRUE(outDir.isValid());
    }
    QTemporaryDir jobDir;
    QTemporaryDir outDir;
};

TEST_F(PavoRenderTool, AJobOfTheExampleHostBecomesPngPagesAndTheJobIsOnlyRead)
{
    if (!QFileInfo(kExampleHost).isExecutable())
        GTEST_SKIP() << "the example host is not built";
    ASSERT_EQ(runProgram(kExampleHost, {jobDir.path()}).status, 0);
    QFile items(jobDir.filePath(QStringLiteral("pavo.rpt")));
    ASSERT_TRUE(items.open(QIODevice::ReadOnly));
    const QByteArray before = items.readAll();
    // Closed so that the same object can be opened again after the run and read from the start.
    items.close();

    const ToolRun rendered = runProgram(kPavoRender, {jobDir.path(), QStringLiteral("--output"), outDir.path()});
    ASSERT_EQ(rendered.status, 0) << rendered.errors.toStdString();
    EXPECT_TRUE(rendered.output.startsWith(QStringLiteral("page-1.png 794x1151")))
        << rendered.output.toStdString();

    const QImage page(outDir.filePath(QStringLiteral("page-1.png")));
    // An image that failed to load is 0 x 0, so this check also guards the pixel reads below.
    // 11909 x 17259 twips at 15 twips a pixel are 793.9 x 1150.6, hence 794 x 1151.
    ASSERT_EQ(page.size(), QSize(794, 1151));
    // The stored preview colour is the background; the report's title is
    // dark ink near the top left.
    EXPECT_EQ(page.pixelColor(5, 5), QColor(0xF7, 0xFC, 0xC9));
    // The background has a grey value of about 242, far above the limit of 100, so paper is not
    // counted as ink.
    int dark = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            dark += qGray(page.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 100);

    ASSERT_TRUE(items.open(QIODevice::ReadOnly));
    EXPECT_EQ(items.readAll(), before);

    // At 200 % with the width and height options the page doubles.
    const ToolRun zoomed = runProgram(kPavoRender, {jobDir.path(), QStringLiteral("-o"), outDir.path(),
                                                    QStringLiteral("-z"), QStringLiteral("200"),
                                                    QStringLiteral("--zoom-options"), QStringLiteral("111")});
    ASSERT_EQ(zoomed.status, 0) << zoomed.errors.toStdString();
    // The second run writes page-1.png over the first; 1588 x 2302 is twice 794 x 1151.
    EXPECT_EQ(QImage(outDir.filePath(QStringLiteral("page-1.png"))).size(), QSize(1588, 2302));
}

// A job of `pages` pages written into `directory`, one text a page.
void writeJob(const QString& directory, const std::vector<int16_t>& pageNumbers)
{
    // One record is written for each entry, in the order given, numbered from 1. A page number
    // given twice puts two texts on that page, and numbers that go back make a job the tool
    // refuses.
    JobFiles files;
    files.open(directory, PageGeometry::kJobStartDefaultMarginsCm);
    RecordNumber n = 0;
    for (const int16_t p : pageNumbers) {
        PrintItemRecord r = textRecord(QStringLiteral("Page %1").arg(p), 1000, 1000);
        r.pageNo = p;
        files.write(++n, r);
    }
}

TEST_F(PavoRenderTool, ChosenPagesAreWrittenWithNumberedNames)
{
    std::vector<int16_t> pages;
    // Two records a page, 24 in all, keep record numbers and page numbers apart, so mixing them up
    // would choose other pages.
    for (int16_t p = 1; p <= 12; ++p)
        pages.insert(pages.end(), {p, p});
    writeJob(jobDir.path(), pages);
    const ToolRun rendered = runProgram(kPavoRender, {jobDir.path(), QStringLiteral("-o"), outDir.path(),
                                                      QStringLiteral("-p"), QStringLiteral("2,10-11"),
                                                      QStringLiteral("-z"), QStringLiteral("50")});
    ASSERT_EQ(rendered.status, 0) << rendered.errors.toStdString();
    // The job has 12 pages and the names have two digits; the two-page job further down gives
    // page-2.png.
    EXPECT_EQ(QDir(outDir.path()).entryList(QDir::Files),
              (QStringList{"page-02.png", "page-10.png", "page-11.png"}));
}

TEST_F(PavoRenderTool, WrongArgumentsAndUnusableJobsAreRefused)
{
    // Three records on two pages, so page 3 is past the end although there is a record 3.
    writeJob(jobDir.path(), {1, 1, 2});
    struct Case {
        QStringList arguments;
        int status;
    } cases[] = {
        {{jobDir.path(), "-z", "55"}, 2},
        {{jobDir.path(), "-z", "210"}, 2},
        {{jobDir.path(), "-p", "3"}, 2},
        {{jobDir.path(), "-p", "2-1"}, 2},
        {{jobDir.path(), "--zoom-options", "12"}, 2},
        {{jobDir.path(), "-o", jobDir.filePath("missing")}, 2},
        {{}, 2},
        {{jobDir.filePath("missing")}, 1},
    };
    for (const Case& c : cases) {
        QStringList arguments = c.arguments;
        // Cases without their own output option get outDir, so anything they wrote would show in
        // the listing below. The empty case still names no job.
        if (!arguments.contains("-o"))
            arguments << "-o" << outDir.path();
        EXPECT_EQ(runProgram(kPavoRender, arguments).status, c.status) << arguments.join(' ').toStdString();
    }
    EXPECT_TRUE(QDir(outDir.path()).entryList(QDir::Files).isEmpty());

    // Records out of page order, and an item file that is not whole records.
    writeJob(jobDir.path(), {1, 2, 1});
    ToolRun refused = runProgram(kPavoRender, {jobDir.path(), "-o", outDir.path()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.errors.contains("Record 3 is on page 1")) << refused.errors.toStdString();
    QFile items(jobDir.filePath("pavo.rpt"));
    // The file is now 3 * 263 + 1 = 790 bytes. Its records are still out of page order, but the
    // length is what gets reported, so the length is checked first.
    ASSERT_TRUE(items.open(QIODevice::Append));
    items.write("x");
    items.close();
    refused = runProgram(kPavoRender, {jobDir.path(), "-o", outDir.path()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.errors.contains("not a whole number")) << refused.errors.toStdString();
}

TEST_F(PavoRenderTool, APageWithAMissingPictureIsNotWrittenTheOthersAre)
{
    JobFiles files;
    files.open(jobDir.path(), PageGeometry::kJobStartDefaultMarginsCm);
    PrintItemRecord picture = pictureRecord(QStringLiteral("gone.png"), 300, 300, 3, 1);
    picture.pageNo = 1;
    files.write(1, picture);
    PrintItemRecord text = textRecord(QStringLiteral("fine"), 1000, 1000);
    text.pageNo = 2;
    files.write(2, text);
    files.close();
    const ToolRun rendered = runProgram(kPavoRender, {jobDir.path(), "-o", outDir.path()});
    // A page left out makes the status 1 even though page 2 was written.
    EXPECT_EQ(rendered.status, 1);
    EXPECT_TRUE(rendered.errors.contains("page 1 not written")) << rendered.errors.toStdString();
    EXPECT_EQ(QDir(outDir.path()).entryList(QDir::Files), QStringList{"page-2.png"});
}

TEST_F(PavoRenderTool, SearchDrawsTheHitsPageWithTheFoundTextInMagenta)
{
    if (!QFileInfo(kExampleHost).isExecutable())
        GTEST_SKIP() << "the example host is not built";
    ASSERT_EQ(runProgram(kExampleHost, {jobDir.path()}).status, 0);
    const ToolRun found = runProgram(kPavoRender, {jobDir.path(), QStringLiteral("-o"), outDir.path(),
                                                   QStringLiteral("--search"), QStringLiteral("December"),
                                                   QStringLiteral("-z"), QStringLiteral("150")});
    ASSERT_EQ(found.status, 0) << found.errors.toStdString();
    // A new definitions file magnifies the page: 11909 x 17259 twips x 1.5.
    EXPECT_EQ(found.output, QStringLiteral("page-1.png 1191x1726\n"));
    const QImage page(outDir.filePath(QStringLiteral("page-1.png")));
    int magenta = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Red and blue high with green low: 255, 0, 255 counts, while the pale background,
            // with green at 252, does not.
            magenta += c.red() > 150 && c.blue() > 150 && c.green() < 100 ? 1 : 0;
        }
    EXPECT_GT(magenta, 50);

    const ToolRun missing = runProgram(kPavoRender, {jobDir.path(), QStringLiteral("-o"), outDir.path(),
                                                     QStringLiteral("--search"), QStringLiteral("december")});
    // The search minds case: "December" was found above, "december" is not.
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.errors.contains(QStringLiteral("is in no text of the job"))) << missing.errors.toStdString();
}

// A huge item file is not copied nor read whole before its records are
// checked: a sparse 4 GB file whose second record is bad is refused with that
// record's message, under a file size limit of 64 MB that any copy of it
// would hit, and nothing is written.
TEST_F(PavoRenderTool, AHugeItemFileIsCheckedAsItIsReadAndNeverCopied)
{
    writeJob(jobDir.path(), {1});
    // 16,400,000 * 263 = 4,313,200,000 bytes, more than 32 bits can hold, so the size is computed
    // in qint64.
    constexpr qint64 kRecords = 16'400'000; // 4.3 GB
    {
        // ReadWrite keeps the first record, where WriteOnly alone would empty the file. The added
        // bytes read as zero, which puts record 2 on page 0. The block closes the file before the
        // tool starts.
        QFile items(jobDir.filePath(QStringLiteral("pavo.rpt")));
        ASSERT_TRUE(items.open(QIODevice::ReadWrite));
        if (!items.resize(kRecords * static_cast<qint64>(PrintItemRecord::kFileSize)))
            GTEST_SKIP() << "no sparse 4 GB file can be made here: " << items.errorString().toStdString();
    }
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const ToolRun refused = runProgramAfter(
        QStringLiteral("ulimit -f 131072; export TMPDIR=%1").arg(scratch.path()), kPavoRender,
        {jobDir.path(), QStringLiteral("-o"), outDir.path()});
    // The limit is 131072 blocks of 512 bytes, 64 MB. SIGXFSZ is not ignored here, so a write past
    // it would end the program and give -1 in place of 1.
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.errors.contains(QLatin1String("Record 2 is on page 0"))) << refused.errors.toStdString();
    EXPECT_TRUE(QDir(outDir.path()).isEmpty());
    // Qt may make its runtime folder there; no file is written.
    qint64 written = 0;
    for (QDirIterator it(scratch.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        written += it.nextFileInfo().size();
    EXPECT_EQ(written, 0);
}

} // namespace
} // namespace Pavo::Internal::test
