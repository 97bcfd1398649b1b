#pragma once

#include "../../platform/HostWindow.h"

namespace Pavo::Internal::test {

// A host window that only counts how often it was asked to unload.
class ScriptedHostWindow final : public HostWindow {
public:
    void unload(QWidget&) override { ++unloads; }
    int unloads = 0;
};

} // namespace Pavo::Internal::test
