#pragma once

#include "../../platform/MessageService.h"

#include <PavoPP1LTR/PavoError.h>

#include <exception>

namespace Pavo::Internal::window {

// Runs the body of a child window's event handler. Nothing thrown goes on
// into Qt's event loop: a PavoError (or any other failure) is shown in an
// exclamation box and the handler ends, leaving the window usable.
template <class Handler>
void guarded(MessageService& messages, Handler&& handler) noexcept
{
    QString failure;
    try {
        handler();
        return;
    } catch (const PavoError& e) {
        failure = QStringLiteral("Error %1: %2").arg(e.number()).arg(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error");
    }
    try {
        messages.show(failure, MessageButtons::Ok, MessageIcon::Exclamation);
    } catch (...) {
        // A message box that cannot be shown leaves nothing more to tell.
    }
}

} // namespace Pavo::Internal::window
