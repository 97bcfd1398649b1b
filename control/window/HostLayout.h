#pragma once

class QWidget;

namespace Pavo::Internal::window {

// Whether the control's parent lays it out: the control is an item of its
// parent's layout (at any depth of nested layouts), the central widget of a
// main window, or a pane of a splitter. Such a control takes the geometry it
// is given; a window of its own, or a child its parent only holds, sizes
// itself to the screen at every job start.
bool laidOutByParent(const QWidget& control);

} // namespace Pavo::Internal::window
