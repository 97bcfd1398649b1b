// PavoPP1_LTR, the demonstration program of the print-preview control: eight
// sample reports printed into the control, which it loads at run time and
// reaches only by the names of its members.

#include "CommandLine.h"
#include "ControlLibrary.h"
#include "DemoProgram.h"
#include "PreviewHostForm.h"
#include "Screenshots.h"
#include "UnattendedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Without a display the windows are drawn on Qt's offscreen platform, on a
// screen of 1024 x 768 pixels at 96 DPI; at pixel ratio 2 the screen has
// twice as many pixels each way at 192 DPI, which Qt takes as ratio 2. On a
// display the ratio is Qt's scale factor. Runs before the application is made.
void prepareScreen(int pixelRatio, const QTemporaryDir& scratch)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool offscreen = platform.startsWith("offscreen") || (platform.isEmpty() && !hasDisplay());
    if (!offscreen) {
        if (pixelRatio != 1)
            qputenv("QT_SCALE_FACTOR", QByteArray::number(pixelRatio));
        return;
    }
    QFile config(scratch.filePath(QStringLiteral("screen.json")));
    if (!scratch.isValid() || !config.open(QIODevice::WriteOnly)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    config.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                "\"height\": %2, \"logicalDpi\": %3, \"logicalBaseDpi\": 96}]}")
                     .arg(1024 * pixelRatio)
                     .arg(768 * pixelRatio)
                     .arg(96 * pixelRatio)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

// Nobody can look at or close a window on the offscreen platform: there a
// run that would wait for a person ends once its job is recorded.
bool nobodyToWaitFor()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

int run(const CommandLine& command, const ControlLibrary& library)
{
    std::unique_ptr<UnattendedDialogs> dialogs;
    if (command.unattended() || nobodyToWaitFor())
        dialogs = std::make_unique<UnattendedDialogs>();
    DemoProgram program(library);
    QObject::connect(&program.mainForm(), &MainForm::closed, qApp, &QApplication::quit);

    if (command.screenshots)
        return Screenshots::all(program, *dialogs, *command.screenshots) ? 0 : 1;
    if (command.about) {
        if (command.screenshot)
            return Screenshots::aboutBox(program, *dialogs, *command.screenshot) ? 0 : 1;
        program.showAbout();
        return 0;
    }
    if (command.sample) {
        if (command.screenshot) {
            return Screenshots::sample(program, *command.sample, !command.showAsIs, command.lastPage,
                                       *command.screenshot)
                       ? 0
                       : 1;
        }
        program.mainForm().choose(*command.sample, !command.showAsIs);
        if (!program.showMe())
            return 1;
        return nobodyToWaitFor() ? 0 : QApplication::exec();
    }
    if (command.screenshot)
        return Screenshots::mainForm(program, *command.screenshot) ? 0 : 1;
    if (nobodyToWaitFor()) {
        std::fprintf(stderr, "PavoPP1_LTR: no display to show the main form on; --screenshots DIR writes every "
                             "window as a picture\n");
        return 0;
    }
    program.mainForm().show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QString error;
    const std::optional<CommandLine> command = parseCommandLine(argc, argv, error);
    if (!command) {
        std::fprintf(stderr, "PavoPP1_LTR: %s\n\n%s", qPrintable(error), kUsage);
        return 2;
    }
    if (command->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const QTemporaryDir scratch;
    prepareScreen(command->pixelRatio, scratch);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PavoPP1_LTR"));
    // The preview's host closes while the main form is hidden; the program
    // ends only when the main form is closed.
    QApplication::setQuitOnLastWindowClosed(false);

    const ControlLibrary library;
    if (!library.loaded()) {
        std::fprintf(stderr, "%s\n", qPrintable(library.error()));
        if (!command->unattended() && QGuiApplication::platformName() != QLatin1String("offscreen"))
            QMessageBox::critical(nullptr, QStringLiteral("PavoPP1_LTR"), library.error());
        return 1;
    }
    return run(*command, library);
}
