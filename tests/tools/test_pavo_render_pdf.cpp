// pavo-render --pdf end to end: the example host's job printed into a PDF
// file through the print run, every page once and its texts where the
// preview has them; a file that cannot be written is refused and nothing is
// left behind.

#include "../printing/PdfWords.h"

#include "../support/ToolRun.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Pavo::Internal::test {
namespace {

class PavoRenderPdf : public ::testing::Test {
protected:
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
    EXPECT_TRUE(QDir(outDir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(runProgram(kPavoRender, {QStringLiteral("--pdf"), outDir.filePath(QStringLiteral("a.pdf")),
                                       QStringLiteral("--quality"), QStringLiteral("12"), jobDir.path()})
                  .status,
              2);
}

} // namespace
} // namespace Pavo::Internal::test
