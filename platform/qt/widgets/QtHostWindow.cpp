/*
 * Posts the closing of a control's window to the event loop.
 */
#include "QtHostWindow.h"

#include <QPointer>
#include <QWidget>

namespace Pavo::Internal {

void QtHostWindow::unload(QWidget& control)
{
    QPointer<QWidget> holder = control.window();
    QMetaObject::invokeMethod(
        holder.data(),
        [holder] {
            // Null if the window was destroyed before the queued call ran.
            if (holder)
                holder->close();
        },
        Qt::QueuedConnection);
}

} // namespace Pavo::Internal
