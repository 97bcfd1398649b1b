#pragma once

#include "../SystemShell.h"

namespace Pavo::Internal {

// The connected state from Qt Network's reachability (the NetworkManager
// or GLib backend on Linux): Online and Site reach the Internet;
// Disconnected and Local (the local network only) do not; Unknown, and no
// backend at all, count as connected, so that a link is never refused on a
// guess. Links open through QDesktopServices (xdg-open).
class QtSystemShell final : public SystemShell {
public:
    bool connected() const override;
    bool open(const QUrl& url) override;
};

} // namespace Pavo::Internal
