/*
 * Shows a modal message box and turns the way it ended into a MessageAnswer; also sounds the
 * system beep.
 */
#include "QtMessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace Pavo::Internal {

MessageAnswer QtMessageService::show(const QString& text, MessageButtons buttons, MessageIcon icon)
{
    QMessageBox box;
    box.setWindowTitle(QCoreApplication::applicationName());
    QString shown = text;
    // replace() edits in place, so it works on a copy of the const text.
    box.setText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any ending other than the Yes button, Escape included, answers No.
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    // The answer is Ok however the box was closed.
    return MessageAnswer::Ok;
}

void QtMessageService::beep()
{
    QApplication::beep();
}

} // namespace Pavo::Internal
