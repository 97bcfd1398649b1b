// Printer problems and bad output paths: the document is discarded, the
// printer-problem message is shown once, nothing hangs, and no output is
// left that looks complete. The queue tests use the CUPS test queue
// "PavoPDF" and, as root, a queue of their own that they stop or make refuse
// jobs; without them they skip.

#include "PdfWords.h"

#include "../support/PreviewJob.h"
#include "../support/ScriptedMessages.h"

#include "../../control/printing/PrintRun.h"
#include "../../control/recording/PackedParameters.h"
#include "../../control/recording/Windows1252.h"
#include "../../platform/PictureLoader.h"
#include "../../platform/Surface.h"
#include "../../platform/qt/QtPictureLoader.h"
#include "../../platform/qt/widgets/QtPrintTargets.h"
#include "../../platform/qt/widgets/QtPrinterService.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

#include <unistd.h>

namespace Pavo::Internal::test {
namespace {

// Prints a one-page job of two words through the print run into targets that fail in a chosen way,
// then compares the outcome, the messages shown and the files left. The fixture records the job
// anew for each test and its print() does the run; tests that need a moment between two steps
// begin and finish a document themselves. The tests that stop or remove a queue do so on one the
// derived fixture adds, never on the shared test queue. The choice of resolution is checked
// without any printer.
constexpr const char* kTestQueue = "PavoPDF";
// Named after the process, so that tests run side by side do not share it.
const QString& ownQueue()
{
    static const QString name = QStringLiteral("PavoPrintingFailureTest%1").arg(QCoreApplication::applicationPid());
    return name;
}

// The text is stored as Windows-1252 bytes. The x position is fixed, so the words of a job differ
// only in their text and their y.
PrintItemRecord word(const QString& text, float y)
{
    PrintItemRecord r;
    r.setFontName("Arial");
    r.fontSize = 10;
    r.curX = 1000;
    r.curY = y;
    r.kind = 2;
    r.setItemText(toWindows1252(text));
    return r;
}

// Whole names are compared, so a queue whose name merely begins with the given one does not count.
bool hasQueue(const char* name)
{
    const auto names = QtPrinterService().printerNames();
    return std::find(names.begin(), names.end(), QLatin1String(name)) != names.end();
}

// Gives -1 alike for a program that cannot be started, crashes or runs longer than 30 seconds, so
// callers need only compare with 0.
int runQuietly(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

class PrintFailures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(out.isValid());
        job.add(word(QStringLiteral("One"), 1000));
        job.add(word(QStringLiteral("Two"), 1400));
        // The page is closed here. A test that adds a record afterwards has to move the page's
        // last record on itself.
        job.endOpenPage();
    }

    // The loader is a parameter so that a test can step in at the moment the run loads a picture.
    // Only page 1 is asked for, and messages go to the scripted ones, which the tests read
    // afterwards.
    PrintOutcome print(PrintTarget& target, const PictureLoader& loader,
                       const QString& title = QStringLiteral("failure test"))
    {
        const PrintJobSource source{job.files, job.job, job.geometry, loader, job.view.zoomOptions,
                                    job.geometry.pageNumberLineY, 15};
        PrintSettings settings;
        settings.fromPage = 1;
        settings.toPage = 1;
        return PrintRun(target, messages).run(source, 0, settings, 1.0, title);
    }
    PrintOutcome print(PrintTarget& target) { return print(target, pictures); }

    // The printer-problem message was shown once, with a beep, and nothing
    // else.
    void expectPrinterProblemShown()
    {
        // Fatal because the next lines read shown[0]. It leaves only this helper; the calling test
        // goes on.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, PrintMessages().printerProblem);
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.beeps, 1);
    }

    // Hidden files are listed too, so a temporary file with a dot name does not go unnoticed.
    // Directories are left out.
    QStringList filesIn(const QString& directory) const
    {
        return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    PreviewJob job{PageMargins{850, 850, 850, 1984.5f}};
    QtPictureLoader pictures;
    ScriptedMessages messages;
    QTemporaryDir out;
};

TEST_F(PrintFailures, APdfPathThatCannotBeWrittenShowsThePrinterProblemAndWritesNothing)
{
    // A missing directory, a place where even root can create no file, and a path that is a
    // directory. File permissions would not do, since the queue tests want the suite run as root.
    for (const QString& path : {out.filePath(QStringLiteral("missing/job.pdf")), QStringLiteral("/proc/pavo-job.pdf"),
                                out.path()}) {
        SCOPED_TRACE(path.toStdString());
        // Starts the count again, so that "shown once" holds for each path by itself.
        messages = ScriptedMessages();
        QtPdfFileTarget target(path, fallbackSheetLayout());
        const PrintOutcome outcome = print(target);
        EXPECT_FALSE(outcome.printed);
        EXPECT_FALSE(outcome.problem.isEmpty());
        expectPrinterProblemShown();
    }
    EXPECT_TRUE(filesIn(out.path()).isEmpty());
}

TEST_F(PrintFailures, ARunThatFailsHalfWayLeavesAnEarlierFileAsItWasAndNoPartialFile)
{
    const QString path = out.filePath(QStringLiteral("report.pdf"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier report");
    }
    // A picture removed after recording ends the run with its error.
    PrintItemRecord picture;
    picture.kind = 11;
    picture.alignH = 3;
    // The file gone.png is never made; the record only carries its path and size.
    picture.setItemText(packed::writePicture(toWindows1252(out.filePath(QStringLiteral("gone.png"))), 1440, 720));
    job.add(picture);
    // Moves the end of the closed page on to the picture; otherwise the page would still end at
    // the second word and the picture would not be part of it.
    job.job.pageLastRecord.back() = job.job.recordCount;

    QtPdfFileTarget target(path, fallbackSheetLayout());
    // Unlike an unwritable path, a picture error passes out of the run as an exception instead of
    // becoming an outcome. The target still exists while the files are checked below, so the
    // clean-up cannot depend on its destruction.
    EXPECT_THROW(print(target), PictureError);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier report"));
    EXPECT_EQ(filesIn(out.path()), QStringList{QStringLiteral("report.pdf")});
}

// Another process cuts the job file short: before the run, or while it
// draws (when the run loads the picture of the first sheet). The run tells
// it, begins no sheet or delivers none, and reports nothing printed.
TEST_F(PrintFailures, AJobFileCutShortBeforeOrWhileTheRunDrawsPrintsNothingAndIsTold)
{
    // The real loader, after the cut.
    struct CuttingFirst final : PictureLoader {
        std::unique_ptr<Picture> load(const QString& path) const override
        {
            // EXPECT and not ASSERT, since a fatal assertion can only stand in a function
            // returning void. The picture itself then loads normally, which leaves the cut as the
            // only thing wrong.
            EXPECT_TRUE(QFile::resize(itemFile, 263));
            return real.load(path);
        }
        QString itemFile;
        QtPictureLoader real;
    } cutWhileDrawing;
    cutWhileDrawing.itemFile = job.files.itemPath();
    // A real picture on disk, so that the run cannot end with a picture error instead.
    QImage blue(30, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString picturePath = out.filePath(QStringLiteral("blue.png"));
    ASSERT_TRUE(blue.save(picturePath));
    PrintItemRecord picture;
    picture.kind = 11;
    picture.alignH = 3;
    picture.setItemText(packed::writePicture(toWindows1252(picturePath), 450, 300));
    job.add(picture);
    job.job.pageLastRecord.back() = job.job.recordCount;
    // Copied before the first cut, as they cannot be read back from the file afterwards. Records
    // count from 1 and the vector from 0: record 1 is whole[0].
    std::vector<PrintItemRecord> whole;
    for (RecordNumber n = 1; n <= job.job.recordCount; ++n)
        whole.push_back(job.files.read(n));

    const QString path = out.filePath(QStringLiteral("cut.pdf"));
    for (const bool whileDrawing : {false, true}) {
        SCOPED_TRACE(whileDrawing ? "while drawing" : "before the run");
        messages = ScriptedMessages();
        // In the other case the file is still whole when the run starts, and the loader cuts it.
        if (!whileDrawing) {
            ASSERT_TRUE(QFile::resize(job.files.itemPath(), 263 + 100));
        }
        QtPdfFileTarget target(path, fallbackSheetLayout());
        const PrintOutcome outcome = whileDrawing ? print(target, cutWhileDrawing) : print(target);
        EXPECT_FALSE(outcome.printed);
        EXPECT_EQ(outcome.sheets, 0);
        EXPECT_TRUE(outcome.problem.contains(QLatin1String("cut short"))) << outcome.problem.toStdString();
        ASSERT_EQ(messages.shown.size(), 1u);
        // Here the user is shown the outcome's own text, not the general printer-problem message.
        EXPECT_EQ(messages.shown[0].text, outcome.problem);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(messages.beeps, 1);
        EXPECT_FALSE(QFileInfo::exists(path));
        // Whole again for the next case.
        for (RecordNumber n = 1; n <= job.job.recordCount; ++n)
            job.files.write(n, whole[static_cast<std::size_t>(n - 1)]);
    }
}

TEST_F(PrintFailures, ADocumentNeverFinishedLeavesNoFile)
{
    const QString path = out.filePath(QStringLiteral("abandoned.pdf"));
    {
        // The block ends without finish(), so the document and then the target are destroyed
        // before the directory is listed.
        QtPdfFileTarget target(path, fallbackSheetLayout());
        auto document = target.begin(QStringLiteral("abandoned"), PrintQuality{600}, PrinterSetup{});
        document->surface().print(QStringLiteral("half"));
        document->newPage();
        document->surface().print(QStringLiteral("done"));
    }
    EXPECT_TRUE(filesIn(out.path()).isEmpty());
}

TEST(PrintResolution, AQualityThePrinterCannotHonourPrintsAtTheNearestResolutionItOffers)
{
    struct Case {
        int quality;
        // Empty means that no list limits the choice.
        QList<int> offered;
        int dpi;
    };
    // Where a list is given, the wanted resolution moves to the nearest entry: draft wants 150 and
    // gets 300 from {300, 600}. A tie goes to the lower one: 900 is 300 away from both 600 and
    // 1200 and gives 600.
    const std::vector<Case> cases = {
        {0, {}, 1200},           // the printer's own
        {-1, {}, 150},           // draft
        {-2, {}, 300},           // low
        {-3, {}, 600},           // medium
        {-4, {}, 1200},          // high
        {600, {}, 600},          // a PDF takes any resolution
        {2400, {300, 600}, 600}, // more than the printer has
        {900, {300, 600, 1200}, 600},
        {-1, {300, 600}, 300},
        {0, {300, 600}, 600},
    };
    // The second argument is the printer's own resolution, which quality 0 asks for: 1200 without
    // a list, 600 with one.
    for (const Case& c : cases)
        EXPECT_EQ(resolutionFor(PrintQuality{c.quality}, c.offered.isEmpty() ? 1200 : 600, c.offered), c.dpi)
            << c.quality;
}

TEST_F(PrintFailures, AQueueThatDoesNotExistShowsThePrinterProblem)
{
    // Nothing is skipped here, as the name is unknown with or without a CUPS scheduler.
    QtPrinterQueueTarget target(QStringLiteral("PavoNoSuchQueue4711"));
    EXPECT_FALSE(print(target).printed);
    expectPrinterProblemShown();
}

TEST_F(PrintFailures, ARealQueueTakesTheDocument)
{
    if (!hasQueue(kTestQueue))
        GTEST_SKIP() << "no CUPS queue " << kTestQueue << " (scripts/start-test-printer.sh adds it as root)";
    QtPrinterQueueTarget target(QString::fromLatin1(kTestQueue));
    // The process number in the title lets the search below tell this run's file from those of
    // other runs.
    const QString title = QStringLiteral("pavo-queue-test-%1").arg(QCoreApplication::applicationPid());
    const PrintOutcome outcome = print(target, pictures, title);
    EXPECT_TRUE(outcome.printed) << outcome.problem.toStdString();
    EXPECT_EQ(outcome.sheets, 1);
    EXPECT_TRUE(messages.shown.empty());

    // cups-pdf writes the job, named after its title, where its
    // configuration says; a machine where it does not is told, not failed.
    if (!havePoppler())
        return;
    const QStringList places = {QStringLiteral("/var/spool/cups-pdf/ANONYMOUS"), QDir::homePath() + QStringLiteral("/PDF")};
    QString printed;
    QElapsedTimer waited;
    waited.start();
    while (printed.isEmpty() && waited.elapsed() < 20000) {
        // The file appears before cups-pdf has finished writing it.
        for (const QString& place : places) {
            const QStringList found = QDir(place).entryList({title + QStringLiteral("*.pdf")}, QDir::Files);
            // The page count is -1 as long as pdfinfo cannot read the file, so a half-written one
            // is passed over and looked at again in the next round.
            if (!found.isEmpty() && pdfPageCount(QDir(place).filePath(found.first())) > 0)
                printed = QDir(place).filePath(found.first());
        }
        if (printed.isEmpty())
            QThread::msleep(100);
    }
    if (printed.isEmpty()) {
        std::cout << "[   NOTE   ] the queue took the job; its cups-pdf output was not found in "
                  << places.join(QStringLiteral(", ")).toStdString() << "\n";
        return;
    }
    // cups-pdf passes the document through Ghostscript, which keeps the
    // glyphs but not their characters: the words are counted, not read.
    EXPECT_EQ(pdfPageCount(printed), 1);
    EXPECT_EQ(pdfWords(printed).size(), 2u);
    // The checks above do not end the test when they fail, so the file is removed either way.
    QFile::remove(printed);

}

// A cups-pdf queue of the test's own, removed again at the end.
class OwnQueue : public PrintFailures {
protected:
    void SetUp() override
    {
        // The base records the job first. A skip further down returns before "added" is set, so no
        // queue is removed that this test did not add.
        PrintFailures::SetUp();
        if (geteuid() != 0)
            GTEST_SKIP() << "adding a CUPS queue needs root";
        if (!hasQueue(kTestQueue))
            GTEST_SKIP() << "no CUPS scheduler with the cups-pdf queue " << kTestQueue;
        // After -p, the option -E enables the queue and lets it accept jobs; placed before it,
        // lpadmin would take it as a request for encryption.
        if (runQuietly(QStringLiteral("lpadmin"),
                       {QStringLiteral("-p"), ownQueue(), QStringLiteral("-E"), QStringLiteral("-v"),
                        QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                        QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")}) != 0)
            GTEST_SKIP() << "lpadmin could not add the queue " << ownQueue().toStdString();
        added = true;
    }
    // Also runs after a skip or a failed assertion, so a queue left stopped by a failing test is
    // still removed.
    void TearDown() override
    {
        if (added)
            runQuietly(QStringLiteral("lpadmin"), {QStringLiteral("-x"), ownQueue()});
    }
    bool added = false;
};

TEST_F(OwnQueue, AStoppedQueueOrOneThatRefusesJobsShowsThePrinterProblem)
{
    struct Case {
        const char* stop;
        const char* restart;
    };
    // cupsdisable stops the queue's printing while it still accepts jobs, cupsreject turns new
    // jobs away. Each is undone at the end of its round, or the second case could fail for the
    // first one's reason.
    for (const Case& c : {Case{"cupsdisable", "cupsenable"}, Case{"cupsreject", "cupsaccept"}}) {
        SCOPED_TRACE(c.stop);
        messages = ScriptedMessages();
        ASSERT_EQ(runQuietly(QLatin1String(c.stop), {ownQueue()}), 0);
        QtPrinterQueueTarget target(ownQueue());
        EXPECT_FALSE(print(target).printed);
        expectPrinterProblemShown();
        ASSERT_EQ(runQuietly(QLatin1String(c.restart), {ownQueue()}), 0);
    }
}

TEST_F(OwnQueue, AQueueRemovedWhileTheDocumentIsDrawnIsReportedAtTheEnd)
{
    QtPrinterQueueTarget target(ownQueue());
    // The queue still exists at this point, so beginning and drawing succeed and only finish() is
    // left to notice the removal.
    auto document = target.begin(QStringLiteral("removed"), PrintQuality{}, PrinterSetup{});
    document->surface().print(QStringLiteral("drawn"));
    ASSERT_EQ(runQuietly(QStringLiteral("lpadmin"), {QStringLiteral("-x"), ownQueue()}), 0);
    // The queue is already gone, so TearDown has nothing to remove.
    added = false;
    // The document is used without the print run, so the error reaches the test as an exception
    // and no message is shown.
    EXPECT_THROW(document->finish(), PrintError);
}

} // namespace
} // namespace Pavo::Internal::test
