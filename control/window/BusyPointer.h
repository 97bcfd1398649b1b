#pragma once

#include <QApplication>

namespace Pavo::Internal::window {

// The hourglass for as long as it lives, however the work under it ends;
// the pointer before it comes back after.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace Pavo::Internal::window
