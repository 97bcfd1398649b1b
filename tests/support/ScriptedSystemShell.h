#pragma once

#include "../../platform/SystemShell.h"

#include <vector>

namespace Pavo::Internal::test {

// A computer as online as the test says, whose links open (or do not)
// without starting a browser or a mail program: each address asked for is
// kept.
class ScriptedSystemShell final : public SystemShell {
public:
    bool online = true;
    bool opens = true;
    std::vector<QUrl> opened;

    bool connected() const override { return online; }
    bool open(const QUrl& url) override
    {
        opened.push_back(url);
        return opens;
    }
};

} // namespace Pavo::Internal::test
