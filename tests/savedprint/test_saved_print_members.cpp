// SavePrint, ReadPrint and the saved print file written at teardown, through
// the control, on the deterministic surface.

#include "../support/ControlFixture.h"

#include "../../control/recording/PackedParameters.h"

#include <QTemporaryDir>

#include <sys/stat.h>

namespace Pavo::Internal::test {
namespace {

using SavedPrint = ControlFixture;

// Separates the lines of a saved print file as well as those of the control's message texts.
const QString kLineBreak = QStringLiteral("\r\n");

std::string trimmedText(const PrintItemRecord& r)
{
    return r.itemText.substr(0, r.itemText.find_last_not_of(' ') + 1);
}

// Compares the whole text without its trailing blanks, not a part of it, so "-1-" is not found
// inside a longer text.
bool hasText(const std::vector<PrintItemRecord>& records, const std::string& text)
{
    return std::any_of(records.begin(), records.end(), [&](const PrintItemRecord& r) { return trimmedText(r) == text; });
}

// A second control on its own scripted services, for tests of two controls.
struct OtherControl {
    std::unique_ptr<PavoPP1LTR> control;
    // Not owned here. The pointer is taken before the services move into the control, and the
    // tests read it while that control is alive.
    ScriptedMessages* messages = nullptr;

    OtherControl()
    {
        ScriptedServices made = scriptedServices();
        messages = made.messages;
        // Must be set before makeControl takes the services over. Each canvas then is a
        // TestSurface and not a real page.
        made.services->makePageCanvas = [] { return std::make_unique<TestSurface>(); };
        control = makeControl(std::move(made.services));
    }
};

// Tells a test's scripted messages, which outlive the control, what the
// control shows while it is torn down.
class MessagesKeptPastTeardown final : public MessageService {
public:
    explicit MessagesKeptPastTeardown(ScriptedMessages& kept) : kept_(kept) {}
    MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override
    {
        return kept_.show(text, buttons, icon);
    }
    void beep() override { kept_.beep(); }

private:
    // A reference to an object of the test, which has to live until the control that owns this
    // forwarder is gone.
    ScriptedMessages& kept_;
};

TEST_F(SavedPrint, WhileArmedPageEndsPrintNoPageNumberAndTeardownWritesTheItems)
{
    PavoPP1LTR& c = started();
    // Starts as the opposite of what is expected, so that an untouched flag fails the check.
    bool cancel = true;
    c.SavePrint(QStringLiteral("job.saved"), cancel);
    EXPECT_FALSE(cancel);
    ASSERT_TRUE(QFile::exists(path("job.saved")));
    // SavePrint creates the file right away, which shows early whether the name can be used; the
    // items follow only at teardown.
    EXPECT_EQ(fileBytes("job.saved").size(), 0) << "created empty at once";

    // A line above the page number and a footer are both asked for, to show that saving holds back
    // the first and not the second.
    c.PrintingLineAbovePagenumber(QStringLiteral("="));
    c.setTfPrintFooter1(true);
    c.Footer1Right(Pavo::N1_RightFooterOfPagenumberLine, QStringLiteral("Footer"), QStringLiteral("Arial"), 10, false,
                   false, false, 0);
    c.printText(QStringLiteral("first"), Pavo::A2_JumpToNextLine);
    c.printPage();
    c.printText(QStringLiteral("second"), Pavo::A1_StayWhereYouAre);
    c.printLastPage();

    const auto recorded = records();
    EXPECT_FALSE(hasText(recorded, "-1-"));
    // Together with the check for "-1-", this shows that the number is gone and the line above it
    // as well.
    EXPECT_FALSE(std::any_of(recorded.begin(), recorded.end(), [](const PrintItemRecord& r) { return r.kind == 13; }));
    EXPECT_TRUE(hasText(recorded, "Footer")) << "footers still print";

    // The file is still empty up to here; destroying the control writes the items.
    control.reset();
    const QStringList saved = QString::fromLatin1(fileBytes("job.saved")).split(kLineBreak, Qt::SkipEmptyParts);
    QStringList items;
    for (const QString& line : saved) {
        // The file also holds lines for positions, font and colour. Texts start with their
        // after-print number and a blank, so "2 first" is the text that jumped to the next line.
        // The footer was recorded but is expected to be missing here.
        if (line.startsWith(QLatin1String("1 ")) || line.startsWith(QLatin1String("2 ")))
            items << line;
    }
    EXPECT_EQ(items, (QStringList{"2 first", "1 second"}));
}

TEST_F(SavedPrint, ABlankNameTurnsSavingOffAndNothingIsWrittenAtTeardown)
{
    PavoPP1LTR& c = started();
    bool cancel = true;
    c.SavePrint(QStringLiteral("job.saved"), cancel);
    // A name of blanks only counts as none: it disarms the saving that the call before had armed,
    // without a message and without cancelling.
    c.SavePrint(QStringLiteral("   "), cancel);
    EXPECT_FALSE(cancel);
    c.printText(QStringLiteral("text"), Pavo::A1_StayWhereYouAre);
    c.printLastPage();
    EXPECT_TRUE(hasText(records(), "-1-")) << "page numbers print again";
    EXPECT_TRUE(messages->shown.empty());
    control.reset();
    // The file from the first call still exists, but stays as empty as it was created.
    EXPECT_EQ(fileBytes("job.saved").size(), 0);
}

TEST_F(SavedPrint, AJobStartTurnsSavingOff)
{
    // make() gives a control without a started job, so that the order under test can be had:
    // saving first, the start after it.
    PavoPP1LTR& c = make();
    bool cancel = true;
    c.SavePrint(QStringLiteral("early.saved"), cancel);
    c.StartPavoPrintPreview();
    c.printText(QStringLiteral("text"), Pavo::A1_StayWhereYouAre);
    c.printLastPage();
    EXPECT_TRUE(hasText(records(), "-1-")) << "page numbers print again";
    control.reset();
    EXPECT_EQ(fileBytes("early.saved").size(), 0);
}

TEST_F(SavedPrint, AFileThatCannotBeCreatedIsReportedAndCancels)
{
    // A pipe without a reader is refused at once, not waited on.
    ASSERT_EQ(::mkfifo(qPrintable(path("pipe.saved")), 0600), 0);
    // Two ways to fail: the folder is missing, or the name is a pipe. Opening a pipe for writing
    // normally waits for a reader, so a test that hangs here means that the open has become a
    // blocking one.
    for (const QString& name : {path("no such folder/job.saved"), path("pipe.saved")}) {
    SCOPED_TRACE(name.toStdString());
    // A new control for each name, so that the counts of one beep and one message hold in both
    // rounds.
    control.reset();
    PavoPP1LTR& c = started();
    // Begins as false here, since a failed call is expected to set it to true.
    bool cancel = false;
    c.SavePrint(name, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(messages->beeps, 1);
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text,
              QStringList({"the file name that you want to save", name, "cannot be open For Output.",
                           "please start printing again in order to close it.", "please send this error message to",
                           "the developer of your software."})
                  .join(kLineBreak));
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Warning);
    // not armed: a page end prints its number (the job's counts started
    // again, as the Close button leaves them)
    c.printText(QStringLiteral("text"), Pavo::A1_StayWhereYouAre);
    c.printLastPage();
    const auto recorded = records();
    EXPECT_EQ(trimmedText(recorded.at(0)), "text");
    // A page number is recorded with the footer mark -1. Finding one proves that the failed call
    // left saving off, because an armed job prints none.
    EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(), [](const PrintItemRecord& r) { return r.footerMark == -1; }));
    }
}

TEST_F(SavedPrint, AReplayKeepsNoMovementAndRecordsAShapeAsItsMethodTakesIt)
{
    // A line whose packed text also holds a circle's members and a text.
    ShapeParameters packedInFile;
    // Fills in more than a line uses: radius, start angle, circle colour and text belong to other
    // shapes, and the width 0 is below the 1 that gets recorded.
    packedInFile.x1 = 1000;
    packedInFile.y1 = 2000;
    packedInFile.x2 = 3000;
    packedInFile.y2 = 4000;
    packedInFile.drawWidth = 0;
    packedInFile.fillStyle = 4;
    packedInFile.radius = 800;
    packedInFile.startAngle = 1.5f;
    packedInFile.circleColour = 255;
    packedInFile.innerText = QStringLiteral("inside");
    packedInFile.alignment = 2;
    QFile file(path("items.saved"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "2155" sets alignment 5, the mode without movement, for the text that follows; "162" is a
    // line with alignment digit 2. The bytes are written up to the first null character, so the
    // packed text must not contain one.
    file.write(("2155\r\n1 in place\r\n162" + packed::writeShape(packedInFile) + "\r\n").c_str());
    file.close();

    PavoPP1LTR& c = started();
    c.ReadPrint(QStringLiteral("items.saved"));
    const auto recorded = records();
    ASSERT_EQ(recorded.size(), 2u);
    // The mode has to reach the record as 5 and not be turned into a plain text's alignment.
    EXPECT_EQ(recorded[0].alignH, 5);

    // As printLine records it: what a line takes, width raised to 1.
    control.reset();
    PavoPP1LTR& direct = started();
    int16_t width = 0;
    direct.printLine(1000, 2000, 3000, 4000, 0, 13, 0, width, Pavo::A2_AlignCenter);
    const auto byMethod = records();
    ASSERT_EQ(byMethod.size(), 1u);
    // Equal texts mean that the replay went through the same narrowing as a direct call: the
    // members that a line does not take are dropped, and the width is 1 in both.
    EXPECT_EQ(recorded[1].itemText, byMethod[0].itemText);
    EXPECT_EQ(recorded[1].alignH, byMethod[0].alignH);
    // The file said 800. Checked on its own, so that the comparison above cannot pass with the
    // radius kept on both sides.
    EXPECT_EQ(packed::readShape(recorded[1].itemText).radius, 0);
}

TEST_F(SavedPrint, AFileAnotherControlSavesToOrAJobFileIsAlreadyOpenAndKeepsItsContent)
{
    PavoPP1LTR& c = started();
    bool cancel = false;
    c.SavePrint(QStringLiteral("shared.saved"), cancel);
    c.printText(QStringLiteral("kept"), Pavo::A1_StayWhereYouAre);

    QTemporaryDir otherDir;
    // The second control starts its job in a folder of its own, so that its job files do not meet
    // those of the first. Afterwards the current directory goes back, and the shared file is named
    // by its full path.
    ASSERT_TRUE(QDir::setCurrent(otherDir.path()));
    OtherControl other;
    other.control->StartPavoPrintPreview();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    other.control->SavePrint(path("shared.saved"), cancel);
    EXPECT_TRUE(cancel);
    ASSERT_EQ(other.messages->shown.size(), 1u);
    // The third line of the message, index 2, holds the reason; the first two are the introduction
    // and the file name.
    EXPECT_EQ(other.messages->shown[0].text.split(kLineBreak).at(2), QStringLiteral("is already open."));

    // This time the control names its own job file. Opening it for saving would empty it, so it
    // must be refused before that, and its size is checked below.
    c.SavePrint(QStringLiteral("pavo.rpt"), cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(messages->shown.at(0).text.split(kLineBreak).at(2), QStringLiteral("is already open."));
    EXPECT_EQ(fileBytes("pavo.rpt").size(), 263) << "the job file was not emptied";

    other.control.reset();
    control.reset();
    // The refused second call has also turned off the saving to shared.saved, so the text "kept"
    // is not written and the file stays as it was created.
    EXPECT_EQ(fileBytes("shared.saved").size(), 0) << "this control's saving was cancelled by its second call";
}

TEST_F(SavedPrint, TwoControlsInOneProcessDoNotCloseEachOthersFiles)
{
    PavoPP1LTR& first = started();
    bool cancel = false;
    first.SavePrint(QStringLiteral("first.saved"), cancel);
    first.printText(QStringLiteral("one"), Pavo::A1_StayWhereYouAre);

    QTemporaryDir otherDir;
    // Both jobs use the same fixed file names, so each needs its own folder. The relative name
    // second.saved is found in this one too.
    ASSERT_TRUE(QDir::setCurrent(otherDir.path()));
    OtherControl second;
    second.control->StartPavoPrintPreview();
    second.control->SavePrint(QStringLiteral("second.saved"), cancel);
    second.control->printText(QStringLiteral("two"), Pavo::A1_StayWhereYouAre);

    // The first control goes while the second is in the middle of its job. If teardown closed more
    // than its own files, the text printed next would be lost.
    control.reset();
    // The line break in front makes sure that "1 one" is a whole line of the file and not the end
    // of another.
    EXPECT_TRUE(QString::fromLatin1(fileBytes("first.saved")).contains(QLatin1String("\r\n1 one\r\n")));

    // the second control still records into its own files and saves them
    second.control->printText(QStringLiteral("three"), Pavo::A1_StayWhereYouAre);
    second.control.reset();
    QFile saved(otherDir.filePath(QStringLiteral("second.saved")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(saved.readAll());
    EXPECT_TRUE(text.contains(QLatin1String("\r\n1 two\r\n")));
    EXPECT_TRUE(text.contains(QLatin1String("\r\n1 three\r\n")));
    // Leaves the temporary folder before otherDir is destroyed and removes it.
    QDir::setCurrent(dir.path());
}

TEST_F(SavedPrint, ReadingAFileThatDoesNotExistShowsTheMessage)
{
    PavoPP1LTR& c = started();
    c.ReadPrint(QStringLiteral("missing.saved"));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text,
              QStringList({"you defined a file for printing data", "but the file does not exist",
                           "or cannot be opened because of some reasons.", "the name of the file is missing.saved",
                           "Please check your file name and path if it is Ok."})
                  .join(kLineBreak));
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Warning);
    // A folder exists but cannot be opened as a file, so it has to take the same way as a missing
    // one.
    c.ReadPrint(dir.path());
    EXPECT_EQ(messages->shown.size(), 2u) << "a folder cannot be read either";
    // A file that cannot be opened gives a message and no beep. A replay that breaks off does the
    // reverse, as the next test shows.
    EXPECT_EQ(messages->beeps, 0);
    EXPECT_TRUE(records().empty());
}

TEST_F(SavedPrint, ALineTheControlRefusesEndsTheReplayWithABeepAndKeepsWhatCameBefore)
{
    PavoPP1LTR& c = started();
    QFile file(path("bad.saved"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // "240" is code 24, the font size, with the value 0. The number is well formed and fits its
    // member, so it is the control's own refusal that ends the replay here, not the reading of the
    // line.
    file.write("1 before\r\n240\r\n1 after\r\n");
    file.close();
    c.ReadPrint(QStringLiteral("bad.saved"));
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_TRUE(messages->shown.empty());
    const auto recorded = records();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(trimmedText(recorded[0]), "before");
}

// A job whose directory is removed while it records: its end says so (well
// within the writes between two of recording's own checks), and the saved
// print armed for teardown is not written into the directory that is gone
// without a word, nor anywhere when its own directory is gone.
TEST_F(SavedPrint, ARemovedDirectoryIsToldAtTheJobsEndAndWhenTheSavedPrintWouldBeWritten)
{
    const struct {
        const char* name;
        bool jobFolderRemoved;   // else the saved print's own folder
        const char* savedPrint;
        const char* toldAtTeardown;
    } cases[] = {
        {"the job's folder", true, "job.saved", "pavo.rpt"},
        {"the saved print's folder", false, "out/job.saved", "out/job.saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString jobDir = dir.filePath(QStringLiteral("job"));
        ASSERT_TRUE(QDir().mkpath(jobDir + QStringLiteral("/out")));
        ASSERT_TRUE(QDir::setCurrent(jobDir));
        // Declared before the control is made and read after it is gone. The control belongs to
        // the fixture and would outlive this local, so it has to be reset within the same round.
        ScriptedMessages told;
        ScriptedServices made = scriptedServices();
        // Takes the place of the scripted service that came with the others, so made.messages must
        // not be used from here on.
        made.services->messages = std::make_unique<MessagesKeptPastTeardown>(told);
        made.services->makePageCanvas = [] { return std::make_unique<TestSurface>(); };
        control = makeControl(std::move(made.services));
        control->StartPavoPrintPreview();
        bool cancel = true;
        control->SavePrint(QString::fromLatin1(c.savedPrint), cancel);
        ASSERT_FALSE(cancel);
        for (int n = 0; n < 3; ++n)
            control->printText(QStringLiteral("kept"), Pavo::A2_JumpToNextLine);

        // The folder is removed with the job still running. This relies on a system that lets open
        // files be deleted.
        ASSERT_TRUE(QDir(c.jobFolderRemoved ? jobDir : jobDir + QStringLiteral("/out")).removeRecursively());
        if (c.jobFolderRemoved) {
            // Caught by hand because both the error's number and its text are checked. The line
            // after the call is reached only when nothing was thrown, and then fails the test.
            try {
                control->printLastPage();
                ADD_FAILURE() << "the job's end did not tell";
            } catch (const PavoError& e) {
                EXPECT_EQ(e.number(), PavoError::PathFileAccessError);
                EXPECT_TRUE(e.message().contains(QLatin1String("removed"))) << e.message().toStdString();
            }
        } else {
            // With only the saved print's folder gone, the job's own files are intact and its end
            // must not throw.
            control->printLastPage();
        }
        // Up to here the loss was told by the exception or not at all; the message is kept for
        // teardown.
        EXPECT_TRUE(told.shown.empty());

        control.reset();
        // One message even in the first case, where the job's files and the saved print were in
        // the same folder. It names pavo.rpt there, and the saved print in the second case.
        ASSERT_EQ(told.shown.size(), 1u) << "told once, at teardown";
        EXPECT_TRUE(told.shown[0].text.contains(QLatin1String(c.toldAtTeardown))) << told.shown[0].text.toStdString();
        EXPECT_TRUE(told.shown[0].text.contains(QLatin1String("removed"))) << told.shown[0].text.toStdString();
        EXPECT_EQ(told.shown[0].icon, MessageIcon::Warning);
        EXPECT_EQ(told.beeps, 1);
        // The current directory may have been deleted in this round, so the test returns to an
        // existing one before it clears the job folder and builds it again.
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        QDir(jobDir).removeRecursively();
    }
}

} // namespace
} // namespace Pavo::Internal::test
