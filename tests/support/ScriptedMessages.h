#pragma once

#include "../../platform/MessageService.h"

#include <deque>
#include <vector>

namespace Pavo::Internal::test {

// Records every message box and beep and answers from a queue (OK, or Yes
// for a Yes/No box, when the queue is empty), so no test waits on a window.
class ScriptedMessages final : public MessageService {
public:
    struct Shown {
        QString text;
        MessageButtons buttons;
        MessageIcon icon;
    };

    std::vector<Shown> shown;
    std::deque<MessageAnswer> answers;
    int beeps = 0;

    MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override
    {
        shown.push_back({text, buttons, icon});
        if (!answers.empty()) {
            const MessageAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    void beep() override { ++beeps; }
};

} // namespace Pavo::Internal::test
