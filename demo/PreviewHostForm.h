#pragma once

// The preview host form frmPrintPreview_LeftToRight: it holds the control
// PavoPP1LTR1, made by the control library's factory, and sees key presses
// before the control does: F1 opens the help and goes no further.
//
// The form cannot be closed from its title bar: it has no close button, and
// a close request from the window system (Alt+F4, the window menu) is
// refused. The preview's own Close button closes it.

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
    // The preview's Close closed the form; the program unloads it.
    void closedByPreview();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QWidget> control_;
    std::function<void()> showHelp_;
};
