#pragma once

namespace Pavo::Internal {

// The keys the preview acts on, and where they are pressed.
enum class ViewerKey { PageUp, PageDown, End, Home, Left, Up, Right, Down, F3, F5, F6, F7, F8 };
enum class KeyOrigin { PageCanvas, VerticalScrollBar, HorizontalScrollBar, ZoomList };
enum class KeyPhase { Down, Up };

// Whether a key acts when it goes `phase` in `origin`. Keys held with
// Shift, Ctrl or Alt never act (the window does not ask then).
//
// Every key acts once per press. The page canvas takes the arrows as they
// go down, so that a held arrow repeats, and every other key as it comes
// up; the vertical scroll bar takes Page Up and Page Down as they go down
// (the window keeps the bar's own page step out of it), and every other key
// as it comes up; the horizontal scroll bar and the zoom list take every key
// as it comes up.
bool keyActs(KeyOrigin origin, KeyPhase phase, ViewerKey key);

// Whether the widget in `origin` must not handle `key` itself as well: the
// vertical scroll bar's own Page Up and Page Down would move the page a
// second time.
bool keyTakenFromWidget(KeyOrigin origin, ViewerKey key);

} // namespace Pavo::Internal
