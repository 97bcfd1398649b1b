#pragma once

#include <QString>

namespace Pavo::Internal {

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Information, Exclamation, Warning };
enum class MessageAnswer { Ok, Yes, No };

// Modal message boxes and the system beep. The box's title is the
// application's name; lines of a text are separated by "\r\n".
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) = 0;
    virtual void beep() = 0;
};

} // namespace Pavo::Internal
