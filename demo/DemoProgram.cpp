/*
 * Runs one sample at a time and owns what it needs. showMe hides the main form and hands the
 * sample callbacks; when the sample asks for its preview, openPreviewHost builds the host form,
 * the by-name wrapper around its control and the Preview on top of that. Closing the host queues
 * unloadHost, which takes the three down in reverse order, shows the main form again and emits
 * hostUnloaded. Errors from the control pass through reportError, which remembers those already
 * shown.
 */
#include "DemoProgram.h"

#include "ControlLibrary.h"
#include "DemoPaths.h"
#include "HelpWindow.h"
#include "LateBoundControl.h"
#include "PreviewHostForm.h"
#include "ScreenTwips.h"
#include "samples/Preview.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QPalette>
#include <QTimer>

#include <stdexcept>

namespace {

// The system's window colour (the background of a window's content), as
// the control takes colours: 0x00BBGGRR.
int32_t systemWindowColour()
{
    const QColor colour = QApplication::palette().color(QPalette::Base);
    // Red sits in the low byte: red 255, green 128, blue 0 gives 255 + 32768 = 33023, or
    // 0x000080FF.
    return static_cast<int32_t>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

} // namespace

DemoProgram::DemoProgram(const ControlLibrary& library) : library_(library)
{
    connect(&main_, &MainForm::showMeClicked, this, [this] { showMe(); });
    connect(&main_, &MainForm::aboutClicked, this, [this] { showAbout(); });
}

DemoProgram::~DemoProgram()
{
    // The control before the program: its teardown writes a saved print.
    preview_.reset();
    // The wrapper holds a plain reference to the widget that the host owns, so it must go before
    // the host.
    control_.reset();
    host_.reset();
}

QWidget* DemoProgram::messageParent()
{
    // The box belongs to the window the person is looking at; with both forms hidden it gets no
    // parent.
    if (host_ && host_->isVisible())
        return host_.get();
    return main_.isVisible() ? &main_ : nullptr;
}

void DemoProgram::reportError(const QString& member, int number, const QString& description)
{
    const QString text = number != 0
                             ? QStringLiteral("The control reported error %1 in %2:\n%3").arg(number).arg(member, description)
                             : QStringLiteral("The control could not be called (%1): %2").arg(member, description);
    if (shownErrors_.contains(text))
        return;
    // Remembered before the box opens: warning() runs its own event loop, and the same error
    // arriving meanwhile would otherwise open a second box.
    shownErrors_.insert(text);
    QMessageBox::warning(messageParent(), QStringLiteral("PavoPP1_LTR"), text);
}

void DemoProgram::warn(const QString& text)
{
    QMessageBox::information(messageParent(), QStringLiteral("PavoPP1_LTR"), text);
}

Preview& DemoProgram::openPreviewHost()
{
    // Built on the first request and reused until unloadHost; the lines after this block run on
    // every call and start a new job.
    if (!host_) {
        host_ = std::make_unique<PreviewHostForm>(library_, [this] { showHelp(); });
        if (!host_->control()) {
            host_.reset();
            throw std::runtime_error("the control library did not make a control");
        }
        // Unloaded once the preview's Close has closed it, after the close ends.
        connect(host_.get(), &PreviewHostForm::closed, this,
                [this] { QTimer::singleShot(0, this, [this] { unloadHost(); }); });
        control_ = std::make_unique<LateBoundControl>(
            *host_->control(),
            [this](const QString& member, int number, const QString& description) {
                reportError(member, number, description);
            });
        preview_ = std::make_unique<Preview>(*control_);
        // The form's stored design-time properties of its control.
        control_->set("AutoRedraw", true);
        control_->set("Font", QFont(QStringLiteral("MS Sans Serif")));
        control_->set("BackColor", systemWindowColour());
    }
    shownErrors_.clear();
    control_->call("StartPavoPrintPreview");
    host_->show();
    return *preview_;
}

bool DemoProgram::showMe()
{
    choices_.centerAllPages = main_.centerAllPages();
    main_.hide();
    SampleRun run;
    // The sample works on a copy. Its changes are kept only after it returns normally, so a sample
    // that throws leaves the other choices as they were.
    run.choices = choices_;
    run.openPreviewHost = [this]() -> Preview& { return openPreviewHost(); };
    run.warn = [this](const QString& text) { warn(text); };
    run.twipsPerPixelX = ScreenTwips::perPixelX();
    try {
        runSample(main_.chosenSample(), run);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("PavoPP1_LTR"),
                              QStringLiteral("The sample cannot run: %1.").arg(QString::fromUtf8(e.what())));
        unloadHost();
        return false;
    }
    choices_ = run.choices;
    return true;
}

void DemoProgram::unloadHost()
{
    // A repeated call for a host already gone does nothing, so hostUnloaded is emitted once per
    // host even when a direct call follows the queued one.
    if (!host_)
        return;
    preview_.reset();
    control_.reset();
    host_.reset();
    main_.show();
    emit hostUnloaded();
}

void DemoProgram::showHelp()
{
    const QString path = DemoPaths::dataFile(DemoPaths::kHelpFile);
    // The window is made once and kept, but the file is read again at each request.
    if (!help_)
        help_ = std::make_unique<HelpWindow>();
    if (!help_->load(path)) {
        QMessageBox::information(messageParent(), QStringLiteral("PavoPP1_LTR"),
                                 QStringLiteral("The help file %1 cannot be opened. The preview goes on without help.")
                                     .arg(path));
        return;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void DemoProgram::showAbout()
{
    shownErrors_.clear();
    if (control_) {
        control_->call("About");
        return;
    }
    // No preview on screen: a control of its own, hidden, for its about box.
    const std::unique_ptr<QWidget> control(library_.createControl(&main_));
    if (!control) {
        QMessageBox::critical(messageParent(), QStringLiteral("PavoPP1_LTR"),
                              QStringLiteral("The control library did not make a control."));
        return;
    }
    control->hide();
    // The temporary wrapper lives until the end of this whole statement, so it outlasts the call;
    // the control itself is deleted when the function returns.
    LateBoundControl(*control, [this](const QString& member, int number, const QString& description) {
        reportError(member, number, description);
    }).call("About");
}
