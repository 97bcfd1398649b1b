/*
 * Decides from the key, its origin and its phase alone, with no state kept; for each key in each
 * origin exactly one of the two phases answers true.
 */
#include "ViewerKeys.h"

namespace Pavo::Internal {

namespace {

bool isArrow(ViewerKey key)
{
    return key == ViewerKey::Left || key == ViewerKey::Up || key == ViewerKey::Right || key == ViewerKey::Down;
}

bool isPageKey(ViewerKey key)
{
    return key == ViewerKey::PageUp || key == ViewerKey::PageDown;
}

} // namespace

bool keyActs(KeyOrigin origin, KeyPhase phase, ViewerKey key)
{
    switch (origin) {
    case KeyOrigin::PageCanvas: return isArrow(key) ? phase == KeyPhase::Down : phase == KeyPhase::Up;
    case KeyOrigin::VerticalScrollBar: return isPageKey(key) ? phase == KeyPhase::Down : phase == KeyPhase::Up;
    case KeyOrigin::HorizontalScrollBar:
    case KeyOrigin::ZoomList: return phase == KeyPhase::Up;
    }
    // Reached only by a value outside the enumeration, since every origin returns above.
    return false;
}

bool keyTakenFromWidget(KeyOrigin origin, ViewerKey key)
{
    return origin == KeyOrigin::VerticalScrollBar && isPageKey(key);
}

} // namespace Pavo::Internal
