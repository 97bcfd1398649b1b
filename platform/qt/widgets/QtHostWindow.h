#pragma once

#include "../../HostWindow.h"

namespace Pavo::Internal {

// Closes the control's top-level window once the event loop is back, so that
// a window deleted on close never takes the clicked button with it while
// its click is still being handled.
class QtHostWindow final : public HostWindow {
public:
    void unload(QWidget& control) override;
};

} // namespace Pavo::Internal
