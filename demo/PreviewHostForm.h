#pragma once

// The preview host form frmPrintPreview_LeftToRight: it holds the control
// PavoPP1LTR1, made by the control library's factory, and sees key presses
// before the control does: F1 opens the help and goes no further.
//
// The form has no close button in its title bar: the preview's own Close
// button closes it. Qt delivers the window system's close requests (Alt+F4)
// and that button's alike, so a close by the window system is taken as the
// preview's Close: the form is unloaded and the main form comes back.

#include <QWidget>

#include <functional>
#include <memory>

class ControlLibrary;

class PreviewHostForm : public QWidget {
    Q_OBJECT
public:
    // The control is null when the library could not make one.
    PreviewHostForm(const ControlLibrary& library, std::function<void()> showHelp);
    ~PreviewHostForm() override;

    QWidget* control() const { return control_.get(); }

signals:
    // The form was closed; the program unloads it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QWidget> control_;
    std::function<void()> showHelp_;
};
