#pragma once

#include "MessageTable.h"

#include "../../platform/MessageService.h"

namespace Pavo::Internal {

// The control's message routine for its own boxes: each one is shown by the
// platform's message service, and the answer of a Yes/No box is kept in the
// message table as writeMsgbox keeps it ("6" Yes, "7" No).
class MessageRoutine final : public MessageService {
public:
    MessageRoutine(MessageService& platform, MessageTable& table) : platform_(platform), table_(table) {}

    MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override
    {
        const MessageAnswer answer = platform_.show(text, buttons, icon);
        if (buttons == MessageButtons::YesNo)
            table_.lastAnswer = answer == MessageAnswer::Yes ? QStringLiteral("6") : QStringLiteral("7");
        return answer;
    }
    void beep() override { platform_.beep(); }

private:
    MessageService& platform_;
    MessageTable& table_;
};

} // namespace Pavo::Internal
