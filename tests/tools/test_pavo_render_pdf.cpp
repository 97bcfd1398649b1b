// pavo-render --pdf end to end: the example host's job printed into a PDF
// file through the print run, every page once and its texts where the
// preview has them; a file that cannot be written is refused and nothing is
// left behind; a relative path is the current directory's; the job's own
// files, devices and pipes are never the output; the PDF has the mode of a
// new file; a write that fails says why.

#include "../printing/PdfWords.h"

#include "../support/ToolRun.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace Pavo::Internal::test {
namespace {

// Prints the example host's job with pavo-render and judges the result by exit status, error text,
// the file written and what is left in the output directory. Before each test the fixture has the
// host write a job into one temporary directory; output normally goes to a second one, so a
// listing of it shows what the run left there. Page counts and words come from the poppler tools,
// and without them or the two programs the tests are skipped.
class PavoRenderPdf : public ::testing::Test {
protected:
    // A skip or a failed ASSERT here also keeps the test body from running, so the bodies can
    // count on a complete job.
    void SetUp() override
    {
        if (!QFileInfo(kPavoRender).isExecutable() || !QFileInfo(kExampleHost).isExecutable())
            GTEST_SKIP() << "pavo-render or the example host is not built";
        if (!havePoppler())
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
        ASSERT_TRUE(jobDir.isValid());
        ASSERT_TRUE(outDir.isValid());
        ASSERT_EQ(runProgram(kExampleHost, {jobDir.path()}).status, 0);
    }
    QTemporaryDir jobDir;
    QTemporaryDir outDir;
};

TEST_F(PavoRenderPdf, TheExampleJobPrintsIntoOnePdfPageForPage)
{
    const QString pdf = outDir.filePath(QStringLiteral("job.pdf"));
    const ToolRun printed = runProgram(kPavoRender, {QStringLiteral("--pdf"), pdf, QStringLiteral("--quality"),
                                                     QStringLiteral("5"), jobDir.path()});
    ASSERT_EQ(printed.status, 0) << printed.errors.toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 2);
    QStringList pageNumbers;
    // The example's page numbers are printed between dashes: -1- on page 1 becomes 1:-1-.
    // Comparing the whole list catches a page that is missing, repeated or out of order.
    for (const PdfWord& w : pdfWords(pdf)) {
        if (w.text.startsWith(QLatin1Char('-')) && w.text.endsWith(QLatin1Char('-')))
            pageNumbers << QStringLiteral("%1:%2").arg(w.page).arg(w.text);
    }
    EXPECT_EQ(pageNumbers, (QStringList{QStringLiteral("1:-1-"), QStringLiteral("2:-2-")}));
    // Only the PDF: no partial file beside it.
    EXPECT_EQ(QDir(outDir.path()).entryList(QDir::Files), QStringList{QStringLiteral("job.pdf")});
}

TEST_F(PavoRenderPdf, AFileThatCannotBeWrittenIsRefusedAndLeavesNothing)
{
    for (const QString& pdf : {outDir.filePath(QStringLiteral("missing/job.pdf")), outDir.path()}) {
        const ToolRun printed = runProgram(kPavoRender, {QStringLiteral("--pdf"), pdf, jobDir.path()});
        EXPECT_EQ(printed.status, 1) << pdf.toStdString();
        EXPECT_TRUE(printed.errors.contains(QLatin1String("not written"))) << printed.errors.toStdString();
    }
    // Directories are listed too, so a missing folder created on the way would also count as left
    // behind.
    EXPECT_TRUE(QDir(outDir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    // A quality of 12 is a wrong argument, status 2, while a target that cannot be written is
    // status 1.
    EXPECT_EQ(runProgram(kPavoRender, {QStringLiteral("--pdf"), outDir.filePath(QStringLiteral("a.pdf")),
                                       QStringLiteral("--quality"), QStringLiteral("12"), jobDir.path()})
                  .status,
              2);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// lstat looks at the name itself and does not follow a symbolic link. On failure the result is 0,
// which equals none of the types or modes expected below.
mode_t linkStatMode(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

TEST_F(PavoRenderPdf, ARelativePathIsTheCurrentDirectorysAndNoFileTheJobReadsCanBeTheTarget)
{
    // The tool runs in the output directory and the job lies elsewhere, so the place of the file
    // shows which directory a relative name was joined to.
    const ToolRun relative =
        runProgram(kPavoRender, {QStringLiteral("--pdf"), QStringLiteral("relative.pdf"), jobDir.path()}, outDir.path());
    ASSERT_EQ(relative.status, 0) << relative.errors.toStdString();
    EXPECT_EQ(pdfPageCount(outDir.filePath(QStringLiteral("relative.pdf"))), 2);
    EXPECT_FALSE(QFileInfo::exists(jobDir.filePath(QStringLiteral("relative.pdf"))));

    // The example host keeps its job's logo in its cache folder ("Example
    // host" below the user's cache).
    const QString logo = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                             .filePath(QStringLiteral("Example host/logo.png"));
    ASSERT_TRUE(QFileInfo::exists(logo));
    const QStringList inputs = {jobDir.filePath(QStringLiteral("pavo.rpt")), jobDir.filePath(QStringLiteral("pavo.dfn")),
                                logo};
    std::vector<QByteArray> before;
    for (const QString& input : inputs)
        before.push_back(contentOf(input));
    const QString hardLink = outDir.filePath(QStringLiteral("items-again"));
    // A hard link is the same file under a name outside the job, so comparing paths would not
    // recognise it. Both temporary directories have to be on one file system, or link() fails.
    ASSERT_EQ(::link(QFile::encodeName(jobDir.filePath(QStringLiteral("pavo.rpt"))).constData(),
                     QFile::encodeName(hardLink).constData()),
              0);
    struct Case {
        QString target;
        QString from;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("pavo.rpt"), jobDir.path()},
        {QStringLiteral("./pavo.dfn"), jobDir.path()},
        {logo, outDir.path()},
        {hardLink, outDir.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        const ToolRun refused = runProgram(kPavoRender, {QStringLiteral("--pdf"), c.target, jobDir.path()}, c.from);
        EXPECT_EQ(refused.status, 1);
        EXPECT_TRUE(refused.errors.contains(QLatin1String("being read"))) << refused.errors.toStdString();
    }
    // The status alone would not show a file emptied before the refusal, so the contents are
    // compared with those read before the runs.
    for (qsizetype i = 0; i < inputs.size(); ++i)
        EXPECT_EQ(contentOf(inputs[i]), before[static_cast<std::size_t>(i)]) << inputs[i].toStdString();
}

TEST_F(PavoRenderPdf, ADeviceOrAPipeNamedAsTheTargetIsRefusedAndLeftAsItIs)
{
    struct Case {
        const char* name;
        const char* saying;
        mode_t type;
        int made;
    };
    const QByteArray pipe = QFile::encodeName(outDir.filePath(QStringLiteral("pipe")));
    const QByteArray device = QFile::encodeName(outDir.filePath(QStringLiteral("null")));
    // mkfifo and mknod run while this list is built; `made` holds their result, 0 on success.
    const std::vector<Case> cases = {
        {"pipe", "is a pipe", S_IFIFO, ::mkfifo(pipe.constData(), 0600)},
        // A device node of the test's own, as root only.
        {"null", "is a device", S_IFCHR, ::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.made != 0) {
            std::cout << "[  NOTE    ] no " << c.name << " made here (a device node needs root): not tried\n";
            continue;
        }
        const QString target = outDir.filePath(QString::fromLatin1(c.name));
        // Opening a pipe for writing normally blocks until a reader comes, so a tool that just
        // opened it would hang until the 60 second limit.
        const ToolRun refused = runProgram(kPavoRender, {QStringLiteral("--pdf"), target, jobDir.path()});
        EXPECT_EQ(refused.status, 1);
        EXPECT_TRUE(refused.errors.contains(QLatin1String(c.saying))) << refused.errors.toStdString();
        // The type bits would be 0 for a deleted node and S_IFREG for one replaced by a PDF.
        EXPECT_EQ(linkStatMode(target) & S_IFMT, c.type);
    }
    EXPECT_TRUE(QDir(outDir.path()).entryList({QStringLiteral(".*.part")}, QDir::Hidden | QDir::Files).isEmpty());
}

TEST_F(PavoRenderPdf, TheFinishedPdfHasTheModeOfANewFileOrOfTheFileItReplaces)
{
    const QString pdf = outDir.filePath(QStringLiteral("mode.pdf"));
    struct Case {
        const char* umask;
        mode_t expected;
    };
    // A new file gets 0666 less the umask: 0666 & ~022 = 0644 and 0666 & ~002 = 0664.
    for (const Case& c : {Case{"022", 0644}, Case{"002", 0664}}) {
        // Without the removal the second round would replace the first round's file and take over
        // its mode.
        QFile::remove(pdf);
        const ToolRun printed = runProgramAfter(QStringLiteral("umask %1").arg(QLatin1String(c.umask)), kPavoRender,
                                                {QStringLiteral("--pdf"), pdf, jobDir.path()});
        ASSERT_EQ(printed.status, 0) << printed.errors.toStdString();
        EXPECT_EQ(linkStatMode(pdf) & 07777, c.expected) << "umask " << c.umask;
    }
    // The file left by the last round is given 0640, a mode that umask 002 would not produce, so
    // finding it again shows that the old file's mode was kept.
    ASSERT_EQ(::chmod(QFile::encodeName(pdf).constData(), 0640), 0);
    const ToolRun replaced =
        runProgramAfter(QStringLiteral("umask 002"), kPavoRender, {QStringLiteral("--pdf"), pdf, jobDir.path()});
    ASSERT_EQ(replaced.status, 0) << replaced.errors.toStdString();
    EXPECT_EQ(linkStatMode(pdf) & 07777, 0640u);
}

TEST_F(PavoRenderPdf, ALongTargetNameIsPrintedToAndAFailedWriteGivesTheSystemsReasonAndLeavesNothing)
{
    // The name has 246 + 4 = 250 characters. With the usual limit of 255, a partial file named
    // with a leading dot and a trailing .part would need 256 and could not be made.
    const QString longName = outDir.filePath(QString(250 - 4, QLatin1Char('l')) + QStringLiteral(".pdf"));
    const ToolRun printed = runProgram(kPavoRender, {QStringLiteral("--pdf"), longName, jobDir.path()});
    ASSERT_EQ(printed.status, 0) << printed.errors.toStdString();
    EXPECT_EQ(pdfPageCount(longName), 2);
    QFile::remove(longName);

    // A file size limit far below the document's makes its writes fail.
    const ToolRun failed = runProgramAfter(QStringLiteral("trap '' XFSZ; ulimit -f 4"), kPavoRender,
                                           {QStringLiteral("--pdf"), outDir.filePath(QStringLiteral("big.pdf")),
                                            jobDir.path()});
    // The shell's trap makes the program ignore SIGXFSZ, and that survives exec; a write past the
    // limit then fails with EFBIG. Without it the signal would end the program and the status
    // would be -1.
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.errors.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << failed.errors.toStdString();
    EXPECT_FALSE(failed.errors.contains(QLatin1String("cannot be started"))) << failed.errors.toStdString();
    // Hidden files are included because a partial file's name may begin with a dot. The long-named
    // PDF was removed above for this check.
    EXPECT_TRUE(QDir(outDir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The PNG pages likewise.
    const ToolRun pages = runProgramAfter(QStringLiteral("trap '' XFSZ; ulimit -f 4"), kPavoRender,
                                          {jobDir.path(), QStringLiteral("-o"), outDir.path()});
    EXPECT_EQ(pages.status, 1);
    EXPECT_TRUE(pages.errors.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << pages.errors.toStdString();
    EXPECT_TRUE(QDir(outDir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
} // namespace Pavo::Internal::test
