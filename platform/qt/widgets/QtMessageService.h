/*
 * Declares the message service that puts notices and yes-or-no questions to the user through Qt.
 */
#pragma once

#include "../../MessageService.h"

namespace Pavo::Internal {

// QMessageBox and QApplication::beep.
class QtMessageService final : public MessageService {
public:
    MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
    void beep() override;
};

} // namespace Pavo::Internal
