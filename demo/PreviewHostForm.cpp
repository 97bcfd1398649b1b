#include "PreviewHostForm.h"

#include "ControlLibrary.h"
#include "ScreenTwips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

PreviewHostForm::PreviewHostForm(const ControlLibrary& library, std::function<void()> showHelp)
    : showHelp_(std::move(showHelp))
{
    setObjectName(QStringLiteral("frmPrintPreview_LeftToRight"));
    setWindowTitle(QStringLiteral("PrintPreview_LeftToRight        Press F1 for help"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    // As large as the screen, which the control fills at its start.
    resize(ScreenTwips::screenSize());
    move(0, 0);

    control_.reset(library.createControl(this));
    if (control_)
        control_->setObjectName(QStringLiteral("PavoPP1LTR1"));
    // Keys reach the form before its controls.
    qApp->installEventFilter(this);
}

PreviewHostForm::~PreviewHostForm()
{
    // The control goes first: its teardown writes a saved print file.
    control_.reset();
}

void PreviewHostForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closed();
}

bool PreviewHostForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
        return false;
    if (event->type() == QEvent::KeyPress && showHelp_)
        showHelp_();
    event->accept();
    return true;
}
