// The main form and the preview host form on their real widgets, with the
// control library loaded as the program loads it; every message box is
// answered by the program's own unattended answering.

#include "ControlLibrary.h"
#include "DemoProgram.h"
#include "HelpWindow.h"
#include "LateBoundControl.h"
#include "MainForm.h"
#include "PreviewHostForm.h"
#include "ScreenTwips.h"
#include "UnattendedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWindow>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QStringList kBuiltDemo{QStringLiteral(PAVO_BINARY_DIR "/demo")};

// Handles waiting events in five passes rather than one, so that events posted while others are
// being handled get their turn before a test looks at the result.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// A job folder of the test's own as the current directory.
class DemoForms : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use the library
    // without checking it again.
    void SetUp() override
    {
        ASSERT_TRUE(jobs.isValid());
        before = QDir::currentPath();
        QDir::setCurrent(jobs.path());
        ASSERT_TRUE(library.loaded()) << library.error().toStdString();
    }
    // Runs before the fixture's members are destroyed, so the process has already left the job
    // folder when QTemporaryDir removes it.
    void TearDown() override { QDir::setCurrent(before); }

    QTemporaryDir jobs;
    QString before;
    // Built with the fixture, before SetUp changes the current directory. A test's local controls
    // and programs are destroyed before it, so they can rely on the library for their whole life.
    ControlLibrary library{kBuiltDemo};
    UnattendedDialogs dialogs;
};

TEST_F(DemoForms, MainFormOpensWithItsCaptionSizeOptionsAndDefaults)
{
    MainForm form;
    EXPECT_EQ(form.objectName(), QStringLiteral("frmMain_LTR"));
    EXPECT_EQ(form.windowTitle(),
              QStringLiteral("MainForm - Examples of using Pavo Print Preview control Left To Right direction"));
    // The expected size is given in twips, 1440 to the inch. On a screen of 96 dots per inch a
    // pixel is 15 twips, so 8850 by 4665 comes to 590 by 311 pixels.
    EXPECT_EQ(form.size(), QSize(ScreenTwips::toPixelsX(8850), ScreenTwips::toPixelsY(4665)));
    const char* captions[] = {"Trial Balance", "Draw Grid step by step", "Draw Grid at once", "Draw Graphics",
                              "Preview only Balance Sheet", "Preview only Profit and Loss Statement",
                              "Preview only Profit and Loss Statement and save it",
                              "Preview Balance Sheet and add the formatted print of Profit and Loss which was saved "
                              "before"};
    // The array holds eight captions, so this loop stays inside it as long as kSamples is not
    // above 8. The index is also the number at the end of the widget's name.
    for (int i = 0; i < MainForm::kSamples; ++i) {
        auto* option = form.findChild<QRadioButton*>(QStringLiteral("optChoosePreview_%1").arg(i));
        ASSERT_NE(option, nullptr) << i;
        // A caption too long for its button is broken into lines.
        EXPECT_EQ(option->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), QString::fromLatin1(captions[i]));
        EXPECT_EQ(option->isChecked(), i == 0);
    }
    auto* asIs = form.findChild<QRadioButton*>(QStringLiteral("optCenterPages_0"));
    auto* centre = form.findChild<QRadioButton*>(QStringLiteral("optCenterPages_1"));
    ASSERT_TRUE(asIs && centre);
    EXPECT_EQ(asIs->text(), QStringLiteral("Show as is"));
    EXPECT_EQ(centre->text(), QStringLiteral("Center all pages"));
    // Centring is the choice a new form starts with, which is why the next test picks the other
    // one.
    EXPECT_TRUE(centre->isChecked());
    auto* show = form.findChild<QAbstractButton*>(QStringLiteral("cmdShow"));
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->text(), QStringLiteral("Show me"));
    EXPECT_EQ(form.chosenSample(), 0);
    EXPECT_TRUE(form.centerAllPages());
}

// Goes through the real buttons in both directions. Sample 2 and "Show as is" both differ from the
// defaults of 0 and centred, so a main form that was rebuilt or reset on the way back would be
// noticed.
TEST_F(DemoForms, ClosingThePreviewBringsBackTheMainFormWithItsChoicesKept)
{
    DemoProgram program(library);
    MainForm& form = program.mainForm();
    form.show();
    form.findChild<QRadioButton*>(QStringLiteral("optChoosePreview_2"))->click();
    form.findChild<QRadioButton*>(QStringLiteral("optCenterPages_0"))->click();
    form.findChild<QAbstractButton*>(QStringLiteral("cmdShow"))->click();
    settle();
    ASSERT_NE(program.host(), nullptr);
    EXPECT_TRUE(program.host()->isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(program.host()->windowTitle(), QStringLiteral("PrintPreview_LeftToRight        Press F1 for help"));
    EXPECT_EQ(program.host()->control()->objectName(), QStringLiteral("PavoPP1LTR1"));

    // The preview is closed by a button inside the control, not by the host form. The host has to
    // follow by itself, and host() is looked at again only after the events are handled.
    program.host()->control()->findChild<QAbstractButton*>(QStringLiteral("cmd_0"))->click();
    settle();
    EXPECT_EQ(program.host(), nullptr);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.chosenSample(), 2);
    EXPECT_FALSE(form.centerAllPages());
    // The stream prints any gathered messages, so an unexpected box shows its text in the failure.
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DemoForms, TheHostFormHasNoCloseButtonAndAClosedWindowIsUnloadedLikeThePreviewsClose)
{
    DemoProgram program(library);
    // Sets the same two choices the buttons would, sample 2 and centring on, without needing a
    // visible main form.
    program.mainForm().choose(2, true);
    ASSERT_TRUE(program.showMe());
    PreviewHostForm* host = program.host();
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(host->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(host->windowFlags().testFlag(Qt::WindowTitleHint));
    // A close request through the window system, as Alt+F4 sends it.
    ASSERT_NE(host->windowHandle(), nullptr);
    host->windowHandle()->close();
    settle();
    EXPECT_EQ(program.host(), nullptr);
    EXPECT_TRUE(program.mainForm().isVisible());
}

// Counts the F1 presses that reach the control or one of its widgets.
class KeyCounter : public QObject {
public:
    int f1 = 0;

protected:
    // Returning false lets the event go on to its widget, so counting does not change what the
    // control does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1)
            ++f1;
        return false;
    }
};

TEST_F(DemoForms, F1IsTakenByTheHostFormAndAMissingHelpFileIsSaidWhileThePreviewGoesOn)
{
    // The test program's folder holds no help file.
    DemoProgram program(library);
    program.mainForm().choose(2, true);
    ASSERT_TRUE(program.showMe());
    QWidget* control = program.host()->control();
    KeyCounter counter;
    control->installEventFilter(&counter);
    // An event filter sees only events sent to the object it is installed on. findChildren
    // searches all levels, so after this loop an F1 that reaches any present descendant is
    // counted.
    for (QWidget* child : control->findChildren<QWidget*>())
        child->installEventFilter(&counter);
    QWidget* page = control->findChild<QWidget*>(QStringLiteral("p1_0"));
    ASSERT_NE(page, nullptr);
    // The key is sent to the page widget deep inside the control, where a user's focus could be. A
    // count of 0 afterwards means the key was taken before any watched widget got it.
    QTest::keyClick(page, Qt::Key_F1);
    settle();
    EXPECT_EQ(counter.f1, 0);
    // The size is asserted first because the next lines read the first message. One key press must
    // give exactly one message.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].contains(QStringLiteral("pavopp.html")));
    EXPECT_TRUE(dialogs.messages()[0].contains(QStringLiteral("goes on")));
    EXPECT_TRUE(program.host() && program.host()->isVisible());
    // Other keys still reach the control.
    QTest::keyClick(page, Qt::Key_F8);
    settle();
    EXPECT_EQ(counter.f1, 0);
    program.unloadHost();
}

TEST_F(DemoForms, HelpWindowListsItsSectionsAsATableOfContents)
{
    HelpWindow help;
    ASSERT_TRUE(help.load(QStringLiteral(PAVO_BINARY_DIR "/demo/pavopp.html")));
    auto* contents = help.findChild<QListWidget*>(QStringLiteral("HelpContents"));
    ASSERT_NE(contents, nullptr);
    QStringList sections;
    for (int i = 0; i < contents->count(); ++i)
        sections << contents->item(i)->text();
    for (const char* section : {"The samples", "The preview's buttons", "Keys", "Search", "Centring", "Printing"})
        EXPECT_TRUE(sections.contains(QString::fromLatin1(section))) << section;
    // It opens at its beginning; an entry clicked shows its section.
    help.resize(600, 300);
    help.show();
    // The list and the text need a shown, laid out window before item rectangles and scroll
    // positions can be relied on.
    settle();
    auto* browser = help.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
    // value(0) gives a null pointer when nothing was found, so a missing entry fails at the
    // assertion below instead of reading past an empty list.
    QListWidgetItem* printing = contents->findItems(QStringLiteral("Printing"), Qt::MatchExactly).value(0);
    ASSERT_NE(printing, nullptr);
    // Item views receive mouse events on their viewport, and visualItemRect answers in viewport
    // coordinates, so the click must go there and not to the list itself.
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualItemRect(printing).center());
    settle();
    // This works only while the text is taller than the window: at 300 pixels high there has to be
    // room to scroll, otherwise the value would stay 0.
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(help.load(QStringLiteral("/nonexistent/pavopp.html")));
}

TEST_F(DemoForms, MembersByNameReportTheControlsErrorsAndTheirOwnFailures)
{
    // Declared before the late-bound wrapper that refers to it, so it is destroyed after the
    // wrapper.
    const std::unique_ptr<QWidget> control(library.createControl(nullptr));
    ASSERT_NE(control, nullptr);
    struct Reported {
        QString member;
        int number;
    };
    // The handler captures this vector by reference, so it must outlive the wrapper and is
    // declared ahead of it.
    std::vector<Reported> reported;
    LateBoundControl late(*control, [&](const QString& member, int number, const QString&) {
        reported.push_back({member, number});
    });
    late.call("StartPavoPrintPreview");
    ASSERT_TRUE(reported.empty());
    // A write-back parameter and fourteen arguments pass.
    late.call("printCircle", {4000.0, 4000.0, 255, 0, 13, 6, 0, 2000.0, 2, 0xFF0000, 0.0, 0.0,
                              QStringLiteral("inside"), 1.0 / 6});
    late.call("fxPrintingChars", {6800.0, 7800.0, 61, 0, 1, 0});
    EXPECT_TRUE(reported.empty());
    // A refused argument comes back with the control's error number.
    late.call("fxMargins", {5.0, 1.0, 1.0, 1.0});
    late.call("NoSuchMember");
    late.set("ScaleWidth", 100.0);
    // The three calls above fail once each, and the reports are expected in the order of the
    // calls. The size is asserted because the lines below index into the vector.
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported[0].member, QStringLiteral("fxMargins"));
    EXPECT_EQ(reported[0].number, 5);
    EXPECT_EQ(reported[1].number, 0); // no such member: the program's own failure
    // Writing ScaleWidth is refused by the control, so here its own number arrives, unlike the 0
    // of a name that could not be found.
    EXPECT_EQ(reported[2].number, 382);
}

} // namespace
