#pragma once

// The demonstration program's state and wiring: the main form, the preview
// host form of the sample being shown with its control reached by name, the
// help window and the choices that live for the whole run (centre all
// pages, balance-sheet mode, save the profit and loss statement).

#include "MainForm.h"
#include "samples/SampleRun.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class ControlLibrary;
class HelpWindow;
class LateBoundControl;
class Preview;
class PreviewHostForm;

class DemoProgram : public QObject {
    Q_OBJECT
public:
    explicit DemoProgram(const ControlLibrary& library);
    ~DemoProgram() override;

    MainForm& mainForm() { return main_; }
    // The host form of the sample on screen, if any.
    PreviewHostForm* host() const { return host_.get(); }
    HelpWindow* helpWindow() const { return help_.get(); }

    // "Show me": the centre flag from the form, the form hidden, the first
    // chosen sample run. False when the sample could not start.
    bool showMe();
    // Unloads the host form; its control's teardown writes a saved print.
    void unloadHost();
    // F1: the help window, or a message when the help file is missing.
    void showHelp();
    // The control's about box, through its About member (modal).
    void showAbout();

signals:
    // The host form was unloaded and the main form is shown again.
    void hostUnloaded();

private:
    Preview& openPreviewHost();
    void reportError(const QString& member, int number, const QString& description);
    void warn(const QString& text);
    QWidget* messageParent();

    const ControlLibrary& library_;
    MainForm main_;
    DemoChoices choices_;
    std::unique_ptr<PreviewHostForm> host_;
    std::unique_ptr<LateBoundControl> control_;
    std::unique_ptr<Preview> preview_;
    std::unique_ptr<HelpWindow> help_;
    // The errors already shown for the job on screen, each shown once.
    QSet<QString> shownErrors_;
};
