#pragma once

class QWidget;

namespace Pavo::Internal {

// The window on the host's side that holds the control (its container):
// the preview's Close button unloads it.
class HostWindow {
public:
    virtual ~HostWindow() = default;
    // Unloads the window holding `control`. It may go once the event that
    // asked has returned, never inside it.
    virtual void unload(QWidget& control) = 0;
};

} // namespace Pavo::Internal
