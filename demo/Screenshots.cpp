/*
 * Drives the program the way a person would and saves its windows as PNG files. Each picture
 * function brings up one window, lets pending events run, grabs it and returns whether the file
 * was written; those that open a preview close it again, so the next starts from the main form.
 * The function all runs them in a fixed order into one folder.
 */
#include "Screenshots.h"

#include "DemoProgram.h"
#include "HelpWindow.h"
#include "PreviewHostForm.h"
#include "UnattendedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace Screenshots {

namespace {

// Lets pending paints, layouts and queued calls run.
void settle()
{
    // Handling one round of events can post more, such as a paint after a layout, so several
    // rounds are run.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

bool write(QWidget& window, const QString& file)
{
    settle();
    const QPixmap picture = window.grab();
    if (picture.isNull() || !picture.save(file, "PNG")) {
        std::fprintf(stderr, "PavoPP1_LTR: cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("Wrote %s (%d x %d pixels, pixel ratio %g)\n", qPrintable(file), picture.width(), picture.height(),
                picture.devicePixelRatio());
    return true;
}

QAbstractButton* toolbarButton(const PreviewHostForm& host, int index)
{
    // The toolbar buttons are found by object name anywhere below the control; null means there is
    // no control or no such button.
    return host.control() ? host.control()->findChild<QAbstractButton*>(QStringLiteral("cmd_%1").arg(index))
                          : nullptr;
}

// The preview's Close, as a person closes it; the host is unloaded then.
void closePreview(DemoProgram& program)
{
    if (PreviewHostForm* host = program.host()) {
        if (QAbstractButton* close = toolbarButton(*host, 0))
            close->click();
        // The click only queues the unloading, so events must run before the host goes. The wait
        // is limited to ten rounds, after which the direct call below unloads a host that is still
        // there.
        for (int i = 0; i < 10 && program.host(); ++i)
            QApplication::processEvents();
    }
    program.unloadHost();
}

} // namespace

bool mainForm(DemoProgram& program, const QString& file)
{
    program.mainForm().show();
    return write(program.mainForm(), file);
}

bool sample(DemoProgram& program, int index, bool centerAllPages, bool lastPage, const QString& file)
{
    program.mainForm().choose(index, centerAllPages);
    if (!program.showMe() || !program.host())
        return false;
    settle();
    if (lastPage) {
        if (QAbstractButton* last = toolbarButton(*program.host(), 5))
            last->click();
    }
    const bool written = write(*program.host(), file);
    closePreview(program);
    return written;
}

bool aboutBox(DemoProgram& program, UnattendedDialogs& dialogs, const QString& file)
{
    bool written = false;
    bool shown = false;
    // Set before showAbout, which blocks while the modal box is open; closing the window from
    // inside the handler is what lets that call return.
    dialogs.setOtherWindowHandler([&](QWidget& window) {
        shown = true;
        written = write(window, file);
        window.close();
    });
    program.showAbout();
    // The handler refers to local variables of this function, so it must be removed before they go
    // out of scope.
    dialogs.setOtherWindowHandler(nullptr);
    if (!shown)
        std::fprintf(stderr, "PavoPP1_LTR: the about box was not shown; %s not written\n", qPrintable(file));
    return written;
}

bool helpWindow(DemoProgram& program, const QString& file)
{
    program.mainForm().choose(0, true);
    if (!program.showMe() || !program.host())
        return false;
    settle();
    // F1 as a person presses it in the preview.
    QWidget* target = program.host()->control() ? program.host()->control() : program.host();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent delivers at once and passes through the application's event filters, where the
    // host form catches F1, so the help has been dealt with when it returns.
    QApplication::sendEvent(target, &press);
    bool written = false;
    if (HelpWindow* help = program.helpWindow(); help && help->isVisible()) {
        written = write(*help, file);
        help->close();
    } else {
        std::fprintf(stderr, "PavoPP1_LTR: the help window did not open; %s not written\n", qPrintable(file));
    }
    closePreview(program);
    return written;
}

bool all(DemoProgram& program, UnattendedDialogs& dialogs, const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "PavoPP1_LTR: cannot make the folder %s\n", qPrintable(folder));
        return false;
    }
    const QDir dir(folder);
    bool ok = mainForm(program, dir.filePath(QStringLiteral("main-form.png")));
    // In the order of the options, so that 6 saves what 7 replays.
    for (int index = 0; index < 8; ++index) {
        // The call stands before "&& ok" so that it runs even after an earlier failure; one
        // missing picture does not stop the rest, but the final result stays false.
        ok = sample(program, index, true, false, dir.filePath(QStringLiteral("sample-%1-first.png").arg(index))) && ok;
        ok = sample(program, index, true, true, dir.filePath(QStringLiteral("sample-%1-last.png").arg(index))) && ok;
    }
    ok = aboutBox(program, dialogs, dir.filePath(QStringLiteral("about.png"))) && ok;
    ok = helpWindow(program, dir.filePath(QStringLiteral("help.png"))) && ok;
    return ok;
}

} // namespace Screenshots
