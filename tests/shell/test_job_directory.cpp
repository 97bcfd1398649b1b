// Where a job's files go: jobDirectory, the current directory at the job's
// start by default; two controls in one process each in a folder of its own;
// and a folder that cannot hold them refused by name.

#include "../support/ControlFixture.h"

#include <QComboBox>
#include <QFileInfo>

#include <unistd.h>

namespace Pavo::Internal::test {
namespace {

using JobDirectory = ControlFixture;

// Runs jobs with the folder left unset, changed in mid-job, set apart for two controls, or
// unusable, and looks on disk for the job's files. The folder is set first, a start takes it up,
// lines are printed, and printLastPage comes before the files are read. fileSize gives 0 for a
// file that is not there, so a check for a least size also shows that the file exists. Each test
// also makes sure that no stray pavo.rpt lies in the fixture's own directory.
qint64 fileSize(const QString& path) { return QFileInfo(path).size(); }

// Each printed line leaves at least one record of 263 bytes in pavo.rpt, which the size checks of
// the callers count on.
void recordLines(PavoPP1LTR& c, int lines)
{
    for (int i = 0; i < lines; ++i)
        c.printText(QStringLiteral("Line %1").arg(i), Pavo::A2_JumpToNextLine);
}

TEST_F(JobDirectory, ByDefaultTheJobGoesToTheCurrentDirectoryAtItsStart)
{
    PavoPP1LTR& c = make();
    EXPECT_EQ(c.jobDirectory(), QString());
    // The current directory changes after the control was made.
    ASSERT_TRUE(dir.path() != QString() && QDir(dir.path()).mkdir(QStringLiteral("later")));
    // This has to stand between make() and the start: were the folder fixed when the control is
    // made, pavo.rpt would land one level up, which the last check rules out.
    ASSERT_TRUE(QDir::setCurrent(dir.filePath(QStringLiteral("later"))));
    c.StartPavoPrintPreview();
    c.printText(QStringLiteral("x"), Pavo::A1_StayWhereYouAre);
    c.printLastPage();
    EXPECT_EQ(fileSize(dir.filePath(QStringLiteral("later/pavo.rpt"))) % 263, 0);
    EXPECT_EQ(fileSize(dir.filePath(QStringLiteral("later/pavo.dfn"))), 1024);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("pavo.rpt"))));
}

TEST_F(JobDirectory, TheNextStartUsesTheFolderAndTheOpenJobKeepsItsOwn)
{
    PavoPP1LTR& c = make();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("jobs/first")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("jobs/second")));
    // A relative folder is taken from the current directory at the start.
    c.setJobDirectory(QStringLiteral("jobs/first/"));
    c.StartPavoPrintPreview();
    recordLines(c, 2);
    // The getter shows the new folder at once, but the files follow only at the next start. The
    // line printed next still goes to jobs/first, so that file reaches at least 3 * 263 = 789
    // bytes.
    c.setJobDirectory(dir.filePath(QStringLiteral("jobs/second")));
    recordLines(c, 1);
    c.printLastPage();
    EXPECT_EQ(c.jobDirectory(), dir.filePath(QStringLiteral("jobs/second")));
    EXPECT_GE(fileSize(dir.filePath(QStringLiteral("jobs/first/pavo.rpt"))), 3 * 263);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("jobs/second/pavo.rpt"))));

    c.StartPavoPrintPreview();
    recordLines(c, 1);
    c.printLastPage();
    EXPECT_GE(fileSize(dir.filePath(QStringLiteral("jobs/second/pavo.rpt"))), 263);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("pavo.rpt"))));
}

TEST_F(JobDirectory, TwoControlsPreviewSideBySideEachInItsOwnFolder)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("left")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("right")));
    PavoPP1LTR& left = make(Canvas::Qt);
    ScriptedServices other = scriptedServices();
    // The services are moved into the control, so a second control needs a set of its own. The
    // test owns this control, and it goes when the test ends.
    const std::unique_ptr<PavoPP1LTR> right = makeControl(std::move(other.services));
    left.setJobDirectory(dir.filePath(QStringLiteral("left")));
    right->setJobDirectory(dir.filePath(QStringLiteral("right")));

    // Recorded in turns; each job's records stay in its own file.
    left.StartPavoPrintPreview();
    right->StartPavoPrintPreview();
    left.printText(QStringLiteral("Left report"), Pavo::A2_JumpToNextLine);
    right->printText(QStringLiteral("Right report"), Pavo::A2_JumpToNextLine);
    // Gives the right job alone a second page, so the two page boxes must end with 1 and 2
    // entries.
    right->printPage();
    right->printText(QStringLiteral("Right, page two"), Pavo::A2_JumpToNextLine);
    left.printLastPage();
    right->printLastPage();
    left.show();
    right->show();

    // A file that cannot be opened yields an empty array. The check for the job's own text then
    // fails, so the other text's absence cannot pass for a good result by itself.
    const QByteArray leftItems = [&] {
        QFile f(dir.filePath(QStringLiteral("left/pavo.rpt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QByteArray rightItems = [&] {
        QFile f(dir.filePath(QStringLiteral("right/pavo.rpt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_TRUE(leftItems.contains("Left report"));
    EXPECT_FALSE(leftItems.contains("Right"));
    EXPECT_TRUE(rightItems.contains("Right, page two"));
    EXPECT_FALSE(rightItems.contains("Left"));
    // Both previews are live: each pages through its own job.
    EXPECT_EQ(left.findChild<QComboBox*>(QStringLiteral("cboPage"))->count(), 1);
    EXPECT_EQ(right->findChild<QComboBox*>(QStringLiteral("cboPage"))->count(), 2);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("pavo.rpt"))));
}

TEST_F(JobDirectory, AFolderThatCannotHoldTheJobIsRefusedByName)
{
    QDir here(dir.path());
    ASSERT_TRUE(here.mkdir(QStringLiteral("real")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("real")), dir.filePath(QStringLiteral("link"))));
    QFile file(dir.filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(here.mkdir(QStringLiteral("locked")));
    // Read and execute stay, so the folder can still be entered, but its owner can make no file in
    // it.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool root = geteuid() == 0;

    const struct {
        const char* folder;
        const char* why;
        bool skipAsRoot;
    } cases[] = {
        {"missing", "the folder \"%1\" does not exist", false},
        {"plain.txt", "the folder \"%1\" is a file, not a folder", false},
        {"link", "the folder \"%1\" is a symbolic link", false},
        // The superuser may write anywhere.
        {"locked", "the folder \"%1\" is not writable", true},
    };
    PavoPP1LTR& c = make();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.folder);
        if (root && k.skipAsRoot)
            continue;
        const QString folder = dir.filePath(QLatin1String(k.folder));
        // The setter takes the folder without complaint; it is the start that refuses it, so only
        // the start stands in the try block.
        c.setJobDirectory(folder);
        try {
            c.StartPavoPrintPreview();
            ADD_FAILURE() << "the start went on";
        } catch (const PavoError& e) {
            EXPECT_EQ(e.number(), PavoError::PathFileAccessError);
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(k.why).arg(folder))) << qPrintable(e.message());
        }
        // A job written through the link would land in real, and one that fell back to the current
        // directory would lie beside it. A refused start must do neither.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("real/pavo.rpt"))));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("pavo.rpt"))));
    }

    // By name the same failure is the last error.
    c.setProperty("jobDirectory", dir.filePath(QStringLiteral("plain.txt")));
    EXPECT_EQ(c.lastErrorNumber(), 0);
    EXPECT_EQ(c.property("jobDirectory").toString(), dir.filePath(QStringLiteral("plain.txt")));
    // True only says that the member was found and called; the failure itself shows in
    // lastErrorNumber.
    EXPECT_TRUE(QMetaObject::invokeMethod(&c, "StartPavoPrintPreview"));
    EXPECT_EQ(c.lastErrorNumber(), PavoError::PathFileAccessError);
    // The owner gets write permission back only after the loop, because the locked case depends on
    // its absence.
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                      QFileDevice::ExeOwner);
}

} // namespace
} // namespace Pavo::Internal::test
