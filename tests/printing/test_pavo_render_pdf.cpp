// pavo-render --pdf end to end: the example host's job printed into a PDF
// file through the print run, every page once and its texts where the
// preview has them; a file that cannot be written is refused and nothing is
// left behind.

#include "PdfWords.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Pavo::Internal::test {
namespace {

// Each test gets a job recorded afresh: the fixture runs the example host into one temporary
// directory, then the test runs the renderer on it as a separate process. What the renderer did is
// judged from outside alone, by its exit status, its error output, the words poppler finds in the
// PDF and the files left in the second directory.
const QString kTool = QStringLiteral(PAVO_BINARY_DIR "/tools/pavo-render/pavo-render");
const QString kHost = QStringLiteral(PAVO_BINARY_DIR "/examples/example-host");

// A status of -1 stands for a process that crashed, so it matches none of the statuses 0, 1 and 2
// the tests expect.
struct ToolRun {
    int status = -1;
    QString output;
    QString errors;
};

ToolRun run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // The offscreen platform replaces whatever the caller's environment names, so both programs
    // run without a display; all other variables are passed on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

class PavoRenderPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skips come before the host is run. A skip or a failed assertion in here also keeps
        // the test's body from running, so the bodies can rely on a recorded job.
        if (!QFileInfo(kTool).isExecutable() || !QFileInfo(kHost).isExecutable())
            GTEST_SKIP() << "pavo-render or the example host is not built";
        if (!havePoppler())
            GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
        ASSERT_TRUE(jobDir.isValid());
        ASSERT_TRUE(outDir.isValid());
        ASSERT_EQ(run(kHost, {jobDir.path()}).status, 0);
    }
    // Kept apart from the output, so that the listings of outDir show only what the renderer
    // wrote.
    QTemporaryDir jobDir;
    QTemporaryDir outDir;
};

TEST_F(PavoRenderPdf, TheExampleJobPrintsIntoOnePdfPageForPage)
{
    const QString pdf = outDir.filePath(QStringLiteral("job.pdf"));
    const ToolRun printed = run(kTool, {QStringLiteral("--pdf"), pdf, QStringLiteral("--quality"),
                                        QStringLiteral("5"), jobDir.path()});
    ASSERT_EQ(printed.status, 0) << printed.errors.toStdString();
    EXPECT_EQ(pdfPageCount(pdf), 2);
    QStringList pageNumbers;
    // Each number is paired with the sheet it stands on, as "1:-1-", so a page that is missing,
    // repeated or out of order changes the list.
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
    // One path lies in a directory that does not exist, the other is itself a directory. The
    // listing below includes directories, so creating "missing" on the way would fail the test
    // too.
    for (const QString& pdf : {outDir.filePath(QStringLiteral("missing/job.pdf")), outDir.path()}) {
        const ToolRun printed = run(kTool, {QStringLiteral("--pdf"), pdf, jobDir.path()});
        EXPECT_EQ(printed.status, 1) << pdf.toStdString();
        EXPECT_TRUE(printed.errors.contains(QLatin1String("not written"))) << printed.errors.toStdString();
    }
    EXPECT_TRUE(QDir(outDir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    // The path here can be written, so the status 2 comes from the quality 12 and is told apart
    // from the 1 of a file not written.
    EXPECT_EQ(run(kTool, {QStringLiteral("--pdf"), outDir.filePath(QStringLiteral("a.pdf")),
                          QStringLiteral("--quality"), QStringLiteral("12"), jobDir.path()})
                  .status,
              2);
}

} // namespace
} // namespace Pavo::Internal::test
