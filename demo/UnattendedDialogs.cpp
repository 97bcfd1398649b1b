/*
 * An application-wide event filter ends modal windows without a person. The Show event of a modal
 * window queues a zero-delay call, which runs answer() from the event loop, so that the code which
 * opened the window can go on. The object must be made after the QApplication and live as long as
 * windows may open.
 */
#include "UnattendedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

UnattendedDialogs::UnattendedDialogs(QString program) : program_(std::move(program))
{
    qApp->installEventFilter(this);
}

bool UnattendedDialogs::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && widget->isModal()) {
            // Once the window is up and its modal loop runs.
            QPointer<QWidget> window(widget);
            // Answering inside the Show event would come before exec() has entered its loop. The
            // QPointer covers a window deleted in the meantime.
            QTimer::singleShot(0, this, [this, window] {
                if (window && window->isVisible())
                    answer(*window);
            });
        }
    }
    return false;
}

void UnattendedDialogs::answer(QWidget& window)
{
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        messages_.append(box->text());
        std::fprintf(stderr, "%s: message: %s\n", qPrintable(program_),
                     qPrintable(box->text().replace(QLatin1Char('\n'), QLatin1Char(' '))));
        QAbstractButton* button = box->defaultButton();
        // defaultButton() can be null when the caller named none, so a button that Qt marked as
        // default is looked for next.
        if (!button) {
            for (QPushButton* candidate : box->findChildren<QPushButton*>()) {
                if (candidate->isDefault()) {
                    button = candidate;
                    break;
                }
            }
        }
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().constFirst();
        std::fprintf(stderr, "%s: answered %s\n", qPrintable(program_),
                     button ? qPrintable(button->text().remove(QLatin1Char('&'))) : "by closing it");
        if (button)
            button->click();
        else
            box->close();
        return;
    }
    if (handler_) {
        handler_(window);
        return;
    }
    std::fprintf(stderr, "%s: closed the window \"%s\"\n", qPrintable(program_), qPrintable(window.windowTitle()));
    // reject() makes exec() return Rejected to the caller.
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->reject();
    else
        window.close();
}
