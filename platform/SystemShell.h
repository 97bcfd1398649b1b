#pragma once

#include <QUrl>

namespace Pavo::Internal {

// The desktop's way out of the program: whether the computer reaches the
// Internet now, and handing a web address or a mail link to the person's
// browser or mail program.
class SystemShell {
public:
    virtual ~SystemShell() = default;
    // False only when the system says the computer is not connected now;
    // a system that cannot tell counts as connected.
    virtual bool connected() const = 0;
    // Asks the system to open `url` (https:, mailto:) in the program the
    // person chose for it; false when no program took it. Never throws.
    virtual bool open(const QUrl& url) = 0;
};

} // namespace Pavo::Internal
