// The program run as a whole: the saved profit and loss print replayed in
// the balance sheet, centring on and off, bad input, and the control
// library missing.

#include "DemoRun.h"

#include <QByteArray>

namespace Pavo::Internal::test {
namespace {

// Compares with the whole trimmed text of a record, not a part of it. Page 0 means any page, so a
// page number counts only when it is given.
bool anyText(const DemoJob& job, const QString& text, int page = 0)
{
    return std::any_of(job.records.begin(), job.records.end(), [&](const PrintItemRecord& r) {
        return textOf(r) == text && (page == 0 || r.pageNo == page);
    });
}

// Counts records, not pages: 0 means that nothing in the job is marked as centred.
int centred(const DemoJob& job)
{
    return static_cast<int>(
        std::count_if(job.records.begin(), job.records.end(), [](const PrintItemRecord& r) { return r.centered != 0; }));
}

TEST(DemoProgram, SavedProfitAndLossIsReplayedOnAPageOfItsOwnBehindTheBalanceSheet)
{
    // Both runs share this folder because sample 6 writes its saved print beside the program and
    // sample 7 reads it from there. The job folders cannot carry it over, since each run gets a
    // fresh one.
    const ProgramFolder folder;
    const DemoJob saving = folder.sample(6);
    ASSERT_EQ(saving.run.status, 0) << saving.run.errors.toStdString();
    // read() gives an empty array for a file that cannot be opened, so the next assertion covers a
    // missing file as well as an empty one.
    const QByteArray saved = folder.read(QStringLiteral("flProfitandLoss.saved"));
    ASSERT_FALSE(saved.isEmpty()) << "option 6 wrote no saved print beside the program";
    EXPECT_FALSE(anyText(saving, QStringLiteral("The accompanying notes are an integral part of this statement.")));

    const DemoJob both = folder.sample(7);
    ASSERT_EQ(both.run.status, 0) << both.run.errors.toStdString();
    // With one page, page 1 and the last page would be the same, and the checks below would
    // contradict each other.
    ASSERT_GE(both.pages(), 2);
    EXPECT_TRUE(anyText(both, QStringLiteral("Balance Sheets"), 1));
    EXPECT_FALSE(anyText(both, QStringLiteral("Statements of Profit and Loss"), 1));
    // pages() is the highest page number in the job, so this looks at the last page, where the
    // replayed print is expected.
    EXPECT_TRUE(anyText(both, QStringLiteral("Statements of Profit and Loss"), both.pages()));
    // The profit for the year shows that the statement's figures were replayed and not its title
    // alone.
    EXPECT_TRUE(anyText(both, QStringLiteral("667,200"), both.pages()));
}

TEST(DemoProgram, ShowAsIsLeavesThePagesWhereTheyWerePrintedAndCenterAllPagesCentersThem)
{
    const ProgramFolder folder;
    for (int sample : {1, 3}) {
        SCOPED_TRACE(sample);
        // Each sample is run twice in the same folder. With the option no record may be marked,
        // and without it some must be, which also shows that centring is the default.
        EXPECT_EQ(centred(folder.sample(sample, {QStringLiteral("--show-as-is")})), 0);
        EXPECT_GT(centred(folder.sample(sample)), 0);
    }
    // The profit and loss statement is centred either way.
    EXPECT_GT(centred(folder.sample(5, {QStringLiteral("--show-as-is")})), 0);
}

TEST(DemoProgram, BadInputGetsItsHandlingAndTheProgramGoesOn)
{
    struct Case {
        const char* what;
        int sample;
        // Names of files that are not copied into the case's folder.
        QStringList leftOut;
        // A file whose bytes are replaced by content before the run; empty when nothing is
        // replaced.
        QString file;
        QByteArray content;
        QString expectedText;   // a text the job still holds
        QString expectedError;  // part of what standard error says
    };
    // The intact statement is read once through a folder that is removed at the end of the block.
    // The bytes stay here for the truncated case to cut.
    QByteArray statement;
    {
        const ProgramFolder source;
        statement = source.read(QStringLiteral("Statement_ENG.bln"));
    }
    // The cut keeps 28 * 42 - 21 = 1155 bytes: 27 whole records of 42 bytes make 1134, and the 21
    // left are half of the next one.
    const Case cases[] = {
        {"missing trial balance", 0, {QStringLiteral("TrialBalance_ENG.bln")}, {}, {}, QStringLiteral("0.00"),
         QStringLiteral("TrialBalance_ENG.bln was not found")},
        // 27.5 records round to 28: the last one half read, half blank.
        {"truncated statement", 5, {}, QStringLiteral("Statement_ENG.bln"), statement.left(28 * 42 - 21),
         QStringLiteral("Revenue"), {}},
        {"missing statement", 4, {QStringLiteral("Statement_ENG.bln")}, {}, {}, QStringLiteral("Balance Sheets"),
         QStringLiteral("Statement_ENG.bln was not found")},
        {"missing picture", 3, {QStringLiteral("pavosh14.gif")}, {}, {}, QStringLiteral("Laura Bianchi"),
         QStringLiteral("pavosh14.gif")},
        {"balance sheet and saved print before any save", 7, {}, {}, {}, QStringLiteral("Sum of Assets"),
         QStringLiteral("flProfitandLoss.saved")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps one case's changes out of the next. The last case
        // depends on it, because no earlier run may have left a saved print.
        const ProgramFolder folder(c.leftOut);
        // write() truncates, so this takes the place of the copy the folder has just made.
        if (!c.file.isEmpty())
            folder.write(c.file, c.content);
        const DemoJob job = folder.sample(c.sample);
        // Bad input is reported on standard error but does not change the exit status, so 0 is
        // expected in every case.
        EXPECT_EQ(job.run.status, 0) << job.run.errors.toStdString();
        EXPECT_TRUE(anyText(job, c.expectedText)) << c.expectedText.toStdString();
        // The truncated statement has no expected message, and for it only the status and the text
        // are checked.
        if (!c.expectedError.isEmpty()) {
            EXPECT_TRUE(job.run.errors.contains(c.expectedError)) << job.run.errors.toStdString();
        }
    }
}

TEST(DemoProgram, AnEmptyTrialBalancePrintsItsHeaderClosingRulesAndADebitTotalOfZero)
{
    const ProgramFolder folder;
    // The file exists but has no bytes, which is a different path from the missing file tested
    // above.
    folder.write(QStringLiteral("TrialBalance_ENG.bln"), QByteArray());
    const DemoJob job = folder.sample(0);
    ASSERT_EQ(job.run.status, 0);
    EXPECT_TRUE(anyText(job, QStringLiteral("Account Number")));
    // Counts exact matches after trimming, so an amount such as "10.00" does not add to the count.
    EXPECT_EQ(std::count_if(job.records.begin(), job.records.end(),
                            [](const PrintItemRecord& r) { return textOf(r) == QLatin1String("0.00"); }),
              1); // the debit total only
    // The closing rule is recorded as a text of twelve equals signs, and a rule of another length
    // would not match.
    EXPECT_TRUE(anyText(job, QString(12, QLatin1Char('='))));
}

TEST(DemoProgram, AMissingControlLibrarySaysWhatWasLookedForAndWhereAndExitsWithAFailure)
{
    // Everything but the library is copied, so the failure can come only from its absence.
    const ProgramFolder folder({QStringLiteral("libPavoPP1LTR.so.1")});
    const DemoJob job = folder.run({QStringLiteral("--screenshot"), folder.path(QStringLiteral("main.png"))});
    EXPECT_NE(job.run.status, 0);
    EXPECT_TRUE(job.run.errors.contains(QStringLiteral("libPavoPP1LTR.so.1"))) << job.run.errors.toStdString();
    // An empty name stands for the folder itself, which the message must give as the place that
    // was searched.
    EXPECT_TRUE(job.run.errors.contains(QDir(folder.path(QString())).absolutePath()))
        << job.run.errors.toStdString();

    // A file of that name that is no control library.
    folder.write(QStringLiteral("libPavoPP1LTR.so.1"), QByteArray("not a library"));
    // The same folder now holds a file under the library's name, so the search succeeds and the
    // loading fails. That calls for a different message.
    const DemoJob wrong = folder.run({QStringLiteral("--screenshot"), folder.path(QStringLiteral("main.png"))});
    EXPECT_NE(wrong.run.status, 0);
    EXPECT_TRUE(wrong.run.errors.contains(QStringLiteral("not usable"))) << wrong.run.errors.toStdString();
}

TEST(DemoProgram, ScreenshotsWritesEveryPictureAndHelpListsTheOptions)
{
    const ProgramFolder folder;
    const DemoJob help = folder.run({QStringLiteral("--help")});
    EXPECT_EQ(help.run.status, 0);
    for (const char* option : {"--sample", "--show-as-is", "--screenshot", "--last-page", "--pixel-ratio",
                               "--screenshots", "--about"})
        EXPECT_TRUE(help.run.output.contains(QString::fromLatin1(option))) << option;
    // The samples are numbered 0 to 7, so 9 is refused with status 2.
    EXPECT_EQ(folder.run({QStringLiteral("--sample"), QStringLiteral("9")}).run.status, 2);

    const QString pictures = folder.path(QStringLiteral("pictures"));
    // The test does not create this folder, so the program has to. The pictures found afterwards
    // are the result that is checked.
    folder.run({QStringLiteral("--screenshots"), pictures});
    QStringList expected{QStringLiteral("main-form.png"), QStringLiteral("help.png")};
    // Two pictures for each of the eight samples, with the two named above, make 18.
    for (int sample = 0; sample < 8; ++sample)
        expected << QStringLiteral("sample-%1-first.png").arg(sample) << QStringLiteral("sample-%1-last.png").arg(sample);
    for (const QString& name : expected)
        EXPECT_TRUE(QFile::exists(QDir(pictures).filePath(name))) << name.toStdString();
}

TEST(DemoProgram, AnInstalledLayoutFindsTheLibraryInLibAndTheDataInShare)
{
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    for (const char* folder : {"bin", "lib", "share/PavoPP1_LTR"})
        ASSERT_TRUE(root.mkpath(QString::fromLatin1(folder)));
    // The files come straight from the build folder, because ProgramFolder puts everything side by
    // side and this test needs them spread over three folders.
    const QDir built(kBuiltDemoFolder);
    const struct {
        const char* file;
        const char* folder;
    } layout[] = {{"PavoPP1_LTR", "bin"},
                  {"libPavoPP1LTR.so.1", "lib"},
                  {"TrialBalance_ENG.bln", "share/PavoPP1_LTR"},
                  {"Statement_ENG.bln", "share/PavoPP1_LTR"}};
    for (const auto& f : layout) {
        const QString name = QString::fromLatin1(f.file);
        ASSERT_TRUE(QFile::copy(built.filePath(name), root.filePath(QString::fromLatin1(f.folder) + u'/' + name)));
    }
    // A job folder outside the installed tree, so that a data file found cannot have come from the
    // current directory.
    QTemporaryDir jobs;
    const DemoJob job = runDemoProgram(root.filePath(QStringLiteral("bin/PavoPP1_LTR")),
                                       {QStringLiteral("--sample"), QStringLiteral("0"), QStringLiteral("--screenshot"),
                                        QDir(jobs.path()).filePath(QStringLiteral("shot.png"))},
                                       jobs.path());
    EXPECT_EQ(job.run.status, 0) << job.run.errors.toStdString();
    // Status 0 alone would not show that the data was found, since a missing trial balance also
    // ends with 0.
    EXPECT_FALSE(job.run.errors.contains(QStringLiteral("was not found"))) << job.run.errors.toStdString();
    // The job files stay in the current directory.
    EXPECT_GT(job.records.size(), 100u);
}

TEST(DemoProgram, AboutScreenshotWritesTheControlsAboutBox)
{
    const ProgramFolder folder;
    const QString picture = folder.path(QStringLiteral("about.png"));
    const DemoJob job = folder.run({QStringLiteral("--about"), QStringLiteral("--screenshot"), picture});
    // Looked at before the status, so that a control without this member skips the test instead of
    // failing it.
    if (job.run.errors.contains(QStringLiteral("no member About")))
        GTEST_SKIP() << "this control library has no About member yet";
    EXPECT_EQ(job.run.status, 0) << job.run.errors.toStdString();
    EXPECT_TRUE(QFile::exists(picture));
}

} // namespace
} // namespace Pavo::Internal::test
