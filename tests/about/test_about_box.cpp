// The about box as a host opens it (About, directly, by name and through a
// connected signal) and as a person uses it: its design, the version, OK,
// and the two links online and offline. Forms are shown without a modal
// loop and message boxes are answered by script.

#include "../support/ControlFixture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace Pavo::Internal::test {
namespace {

// Works on the box from inside the About() call: a callback in forms->whileShown is handed the
// dialog while it is shown, so each test sets its clicks and checks before it opens the box.
class AboutBox : public ControlFixture {
protected:
    // A missing child is reported under its name and returned as null. EXPECT is used because a
    // fatal ASSERT cannot stand in a function that returns a value.
    template <class W = QWidget>
    static W* child(QDialog& form, const char* name)
    {
        W* found = form.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Opens the about box and clicks the child named, as a person would.
    void clickInAboutBox(PavoPP1LTR& c, const char* name)
    {
        // The callback stays set after the call, so a later About() in the same test clicks again
        // unless the callback is replaced.
        forms->whileShown = [name](QDialog& form) {
            if (QWidget* target = child(form, name))
                QTest::mouseClick(target, Qt::LeftButton);
        };
        c.About();
    }
};

// One callback serves both About() calls. It checks the design, closes the form with OK and
// records the version text, so two recorded versions prove that the box was shown twice.
TEST_F(AboutBox, EachCallShowsAFreshFormWithTheDesignAndTheLibraryVersion)
{
    PavoPP1LTR& c = started();
    std::vector<QString> versions;
    QPointer<QDialog> first;
    forms->whileShown = [&](QDialog& form) {
        // The QPointer turns null when its dialog is destroyed, which is how the test sees that
        // the form was let go. It is null again at the second showing and then follows that form,
        // so the check has to stand between the two calls.
        if (!first)
            first = &form;
        EXPECT_EQ(form.objectName(), QStringLiteral("frmAbout_LTR"));
        versions.push_back(child<QLabel>(form, "Label1")->text());
        // Twips at 15 a pixel; the client area centred on the 640 x 480 screen.
        EXPECT_EQ(form.size(), QSize(318, 336));
        // (640 - 318) / 2 = 161 and (480 - 336) / 2 = 72.
        EXPECT_EQ(form.pos(), QPoint(161, 72));
        const struct {
            const char* name;
            QRect pixels;
        } places[] = {
            {"Command1", {240, 8, 73, 33}}, {"Label1", {8, 16, 177, 17}},   {"Label5", {8, 48, 297, 17}},
            {"picEP", {8, 88, 64, 64}},     {"Label6", {8, 184, 297, 57}},  {"lblWeb", {16, 264, 265, 17}},
            {"lblEmail", {16, 288, 241, 17}},
        };
        // Positions are relative to the form, in pixels. A child that is missing fails in child()
        // and is skipped here, so the others are still checked.
        for (const auto& place : places) {
            if (QWidget* w = child(form, place.name)) {
                EXPECT_EQ(w->geometry(), place.pixels) << place.name;
            }
        }
        // The logo comes from the library's own resources.
        EXPECT_FALSE(child<QLabel>(form, "picEP")->pixmap().isNull());
        EXPECT_EQ(child(form, "lblWeb")->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(child(form, "lblEmail")->cursor().shape(), Qt::PointingHandCursor);

        // The click is handled before mouseClick returns, so the form's closed state and result
        // can be checked straight away.
        QTest::mouseClick(child(form, "Command1"), Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
    };
    c.About();
    EXPECT_TRUE(first.isNull()); // let go once closed
    c.About();

    // Stops the test here if a showing was missed, since the lines below index both entries.
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0], QStringLiteral("PavoPP1LTR Version ") + c.gtVersion());
    EXPECT_EQ(versions[1], versions[0]);
    // Only the shape is checked, three numbers parted by dots such as 1.0.12, so a new version
    // number does not break the test.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(c.gtVersion()).hasMatch());
    EXPECT_TRUE(messages->shown.empty());
}

// Both routes find About through the meta-object at run time, so it has to remain an invokable
// slot without arguments. Renaming it or adding a parameter would still compile here and fail only
// when the test runs.
TEST_F(AboutBox, IsReachedByNameAndFromAConnectedSignalBeforeAnyJob)
{
    PavoPP1LTR& c = make();
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "About"));
    EXPECT_EQ(c.lastErrorNumber(), 0);
    EXPECT_EQ(forms->runs, 1);

    // A host's Help > About button, connected by the slot's signature.
    QPushButton about;
    ASSERT_TRUE(QObject::connect(&about, SIGNAL(clicked()), &c, SLOT(About())));
    about.click();
    EXPECT_EQ(forms->runs, 2);
}

// The callback destroys the control while its own About() is still running, so this covers the way
// back out of that call as well as the dialog's end.
TEST_F(AboutBox, AHostDeletingTheControlWhileTheBoxIsShownTakesTheBoxWithIt)
{
    make();
    QPointer<QDialog> shown;
    forms->whileShown = [&](QDialog& form) {
        shown = &form;
        control.reset();
    };
    // Called through the fixture's pointer, with no reference kept, because the control no longer
    // exists when the call returns.
    control->About();
    EXPECT_TRUE(shown.isNull());
}

// Online, either link opens at once without a box. Offline, the web link only tells the user,
// while the mail link asks and opens on Yes alone.
TEST_F(AboutBox, LinksOpenWhenOnlineAndAskOrTellWhenNot)
{
    // The messages are compared whole, so wording and line breaks must match the box exactly.
    const QString notConnected = QStringLiteral("Your computer is not connected now to the Internet.\r\n");
    const QString webMessage = notConnected + QStringLiteral("If you want to connect to Pavo Web page\r\n"
                                                             "please have connection to the Internet\r\n"
                                                             "and then click again the link.");
    const QString mailQuestion = notConnected + QStringLiteral("Do you want anyway to write a message\r\n"
                                                               "in order to send it to us latter?\r\n");
    const QUrl web(QStringLiteral("https://pavo.example.org"));
    const QUrl mail(QStringLiteral("mailto:support@pavo.example.org"));
    struct Case {
        const char* link;
        bool online;
        MessageAnswer answer;
        QString shown;               // empty: no box
        MessageButtons buttons;
        std::vector<QUrl> opened;
    };
    const Case cases[] = {
        {"lblWeb", true, MessageAnswer::Ok, {}, MessageButtons::Ok, {web}},
        {"lblEmail", true, MessageAnswer::Ok, {}, MessageButtons::Ok, {mail}},
        {"lblWeb", false, MessageAnswer::Ok, webMessage, MessageButtons::Ok, {}},
        {"lblEmail", false, MessageAnswer::Yes, mailQuestion, MessageButtons::YesNo, {mail}},
        {"lblEmail", false, MessageAnswer::No, mailQuestion, MessageButtons::YesNo, {}},
    };
    PavoPP1LTR& c = make();
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.link << (k.online ? " online" : " offline"));
        // One control and one set of recorders serve all the cases, so what the previous case left
        // is cleared first. Assigning the answers also replaces one that an online case never
        // used.
        messages->shown.clear();
        messages->beeps = 0;
        messages->answers = {k.answer};
        systemShell->opened.clear();
        systemShell->online = k.online;
        clickInAboutBox(c, k.link);
        EXPECT_EQ(systemShell->opened, k.opened);
        // An online case must show no box and make no beep; the checks below are for the offline
        // ones.
        if (k.shown.isEmpty()) {
            EXPECT_TRUE(messages->shown.empty());
            EXPECT_EQ(messages->beeps, 0);
            continue;
        }
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown[0].text, k.shown);
        EXPECT_EQ(messages->shown[0].buttons, k.buttons);
        EXPECT_EQ(messages->beeps, 1);
    }
}

// First a link that fails to open, where the message must name its address, then the mail link
// worked by keyboard.
TEST_F(AboutBox, ALinkNoProgramOpensIsSaidSoAndTheKeyboardReachesTheLinks)
{
    PavoPP1LTR& c = make();
    systemShell->opens = false;
    clickInAboutBox(c, "lblWeb");
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, QStringLiteral("No program on this computer opens\r\nhttps://pavo.example.org"));
    EXPECT_EQ(messages->shown[0].icon, MessageIcon::Exclamation);

    // Space on the focused mail link writes the mail.
    systemShell->opens = true;
    // Clears whatever the failed attempt recorded, so that the count below covers the mail link
    // alone.
    systemShell->opened.clear();
    forms->whileShown = [](QDialog& form) {
        QWidget* mail = child(form, "lblEmail");
        mail->setFocus();
        // The key is sent straight to the link, so this tests how the link handles Space and not
        // the tab order that leads to it.
        QTest::keyClick(mail, Qt::Key_Space);
    };
    c.About();
    ASSERT_EQ(systemShell->opened.size(), 1u);
    EXPECT_EQ(systemShell->opened[0], QUrl(QStringLiteral("mailto:support@pavo.example.org")));
}

} // namespace
} // namespace Pavo::Internal::test
