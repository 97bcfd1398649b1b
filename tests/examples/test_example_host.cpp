// The example host's screenshot of the preview window, run as a person
// would run it.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kHost = QStringLiteral(PAVO_BINARY_DIR "/examples/example-host");

struct HostRun {
    bool finished = false;
    int status = -1;
    QString output;
    QString errors;
};

// The host run in `workingDirectory` (when one is given); a run that has
// not finished within a minute is stopped and counts as not finished.
HostRun runHost(const QStringList& arguments, const QString& workingDirectory = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(kHost, arguments);
    HostRun run;
    run.finished = process.waitForFinished(60000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    if (run.finished && process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

class ExampleHost : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!QFileInfo(kHost).isExecutable())
            GTEST_SKIP() << "the example host is not built";
        ASSERT_TRUE(job.isValid());
    }
    QTemporaryDir job;
};

TEST_P(ExampleHost, WritesTheWholeWindowAtThePixelRatioAsked)
{
    const int ratio = GetParam();
    const QString file = job.filePath(QStringLiteral("window.png"));
    const HostRun run = runHost({QStringLiteral("--screenshot"), file, QStringLiteral("--pixel-ratio"),
                                 QString::number(ratio), job.path()});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.status, 0) << run.output.toStdString();
    const QImage window(file);
    // The 1024 x 768 screen the host draws on without a display.
    ASSERT_EQ(window.size(), QSize(1024, 768) * ratio);
    // The toolbar strip's colour right of the zoom images, the preview colour below it.
    EXPECT_EQ(window.pixelColor(QPoint(1020, 40) * ratio), QColor(255, 255, 192));
    // The report's title: dark ink on the first page.
    int dark = 0;
    for (int y = 140 * ratio; y < 200 * ratio; ++y)
        for (int x = 400 * ratio; x < 800 * ratio; ++x)
            dark += qGray(window.pixel(x, y)) < 80 ? 1 : 0;
    EXPECT_GT(dark, 500 * ratio * ratio);
}

TEST_P(ExampleHost, ShowsThePrintSettingsDialogOverThePageWhenAsked)
{
    const int ratio = GetParam();
    const QString plain = job.filePath(QStringLiteral("plain.png"));
    const QString printing = job.filePath(QStringLiteral("printing.png"));
    const QString ratioText = QString::number(ratio);
    const HostRun first = runHost({QStringLiteral("--screenshot"), plain, QStringLiteral("--pixel-ratio"), ratioText,
                                   job.path()});
    const HostRun second = runHost({QStringLiteral("--screenshot"), printing, QStringLiteral("--pixel-ratio"), ratioText,
                                    QStringLiteral("--show"), QStringLiteral("print"), job.path()});
    ASSERT_TRUE(first.finished && second.finished);
    ASSERT_EQ(second.status, 0) << second.output.toStdString();
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "no printer is installed, so the dialog stays closed";
    const QImage without(plain);
    const QImage with(printing);
    ASSERT_EQ(with.size(), without.size());
    // The frame, 6675 x 3840 twips centred on the 1024 x 768 screen, covers
    // the page there; outside it the window is as it was.
    EXPECT_NE(with.pixelColor(QPoint(720, 500) * ratio), without.pixelColor(QPoint(720, 500) * ratio));
    EXPECT_NE(with.pixelColor(QPoint(300, 500) * ratio), without.pixelColor(QPoint(300, 500) * ratio));
    EXPECT_EQ(with.pixelColor(QPoint(1020, 40) * ratio), without.pixelColor(QPoint(1020, 40) * ratio));
    EXPECT_EQ(with.pixelColor(QPoint(200, 600) * ratio), without.pixelColor(QPoint(200, 600) * ratio));
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, ExampleHost, ::testing::Values(1, 2));

// Nobody is there to close "Not found any more": the screenshot run answers
// it with its button, says so on standard error, and writes the window.
TEST(ExampleHostUnattended, ASearchWithoutAHitIsAnsweredAndTheScreenshotWritten)
{
    if (!QFileInfo(kHost).isExecutable())
        GTEST_SKIP() << "the example host is not built";
    QTemporaryDir job;
    const QString file = job.filePath(QStringLiteral("window.png"));
    const HostRun run = runHost({QStringLiteral("--screenshot"), file, QStringLiteral("--search"),
                                 QStringLiteral("No such words"), job.path()});
    ASSERT_TRUE(run.finished) << "the run waited for a message box nobody answers";
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("example-host: message: \"No such words\" Not found any more")))
        << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("example-host: answered OK"))) << run.errors.toStdString();
    EXPECT_EQ(QImage(file).size(), QSize(1024, 768));
}

// The job's folder, given or the current one, holds the job files and
// nothing else after a run (the screenshot goes elsewhere here).
TEST(ExampleHostUnattended, OnlyTheJobFilesAreLeftInTheJobsFolder)
{
    if (!QFileInfo(kHost).isExecutable())
        GTEST_SKIP() << "the example host is not built";
    for (const bool folderGiven : {false, true}) {
        SCOPED_TRACE(folderGiven ? "folder given" : "the current folder");
        QTemporaryDir job;
        QTemporaryDir pictures;
        QStringList arguments{QStringLiteral("--screenshot"), pictures.filePath(QStringLiteral("window.png"))};
        if (folderGiven)
            arguments << job.path();
        const HostRun run = runHost(arguments, folderGiven ? QString() : job.path());
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.status, 0) << run.errors.toStdString();
        EXPECT_EQ(QDir(job.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                  (QStringList{QStringLiteral("pavo.dfn"), QStringLiteral("pavo.rpt")}));
    }
}

TEST(ExampleHostArguments, HelpExplainsAndABadRatioIsRefused)
{
    if (!QFileInfo(kHost).isExecutable())
        GTEST_SKIP() << "the example host is not built";
    const HostRun help = runHost({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.output.contains(QStringLiteral("--screenshot FILE")));
    EXPECT_TRUE(help.output.contains(QStringLiteral("--pixel-ratio")));
    EXPECT_EQ(runHost({QStringLiteral("--pixel-ratio"), QStringLiteral("3")}).status, 2);
    EXPECT_EQ(runHost({QStringLiteral("--show"), QStringLiteral("search")}).status, 2);
}

} // namespace
