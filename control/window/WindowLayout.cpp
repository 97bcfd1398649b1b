/*
 * Computes the places of the window's parts in twips and turns them into whole pixels as a
 * separate last step. The screen and a host's layout both become a WindowArea, whose givenByHost
 * flag decides how much height the preview area gives up.
 */
#include "WindowLayout.h"

#include "../../platform/ScreenService.h"

#include <algorithm>
#include <cmath>

namespace Pavo::Internal::window {

TwipRect scaledHorizontally(const TwipRect& rect, double r)
{
    TwipRect scaled = rect;
    scaled.width = rect.width * r;
    scaled.left = rect.left * r;
    return scaled;
}

TwipRect centeredOnScreen(double width, double height, const ScreenService& screen)
{
    return centeredIn(width, height, screenArea(screen));
}

WindowArea screenArea(const ScreenService& screen)
{
    return {screen.widthTwips(), screen.heightTwips(), false};
}

WindowArea hostArea(double width, double height)
{
    return {width, height, true};
}

double previewAllowance(const WindowArea& area)
{
    return area.givenByHost ? kToolbarHeight : kPreviewAreaHeightAllowance;
}

WindowPlaces windowPlaces(const WindowArea& area)
{
    WindowPlaces p;
    p.toolbarScale = area.width / kDesignScreenWidth;
    p.toolbar = {0, 0, area.width, kToolbarHeight};
    // A control smaller than the strip shows no preview area rather than one
    // of negative size.
    const double areaHeight = std::max(area.height - previewAllowance(area), 0.0);
    // A screen 7200 twips high leaves 7200 - 1430 = 5770 here; a host's area of that height leaves
    // 7200 - 705 = 6495.
    p.previewArea = {0, kToolbarHeight, area.width, areaHeight};
    // This top is also the viewport's height and the vertical bar's length, so the page ends where
    // the horizontal bar begins: 5770 - 255 - 50 = 5465.
    const double horizontalTop = std::max(areaHeight - kScrollBarThickness - kScrollBarInset, 0.0);
    p.horizontalBar = {0, horizontalTop, area.width - kScrollBarInset, kScrollBarThickness};
    p.pageViewport = {0, 0, area.width, horizontalTop};
    p.verticalBar = {0, 0, kScrollBarThickness, horizontalTop};
    return p;
}

TwipRect centeredIn(double width, double height, const WindowArea& area)
{
    return {(area.width - width) / 2, (area.height - height) / 2, width, height};
}

int toPixelsX(double twips, const ScreenService& screen)
{
    return static_cast<int>(std::nearbyint(twips / screen.twipsPerPixelX()));
}

int toPixelsY(double twips, const ScreenService& screen)
{
    return static_cast<int>(std::nearbyint(twips / screen.twipsPerPixelY()));
}

QRect toPixels(const TwipRect& rect, const ScreenService& screen)
{
    // Width and height are rounded by themselves, not derived from rounded right and bottom edges,
    // so equal sizes stay equal wherever the parts lie.
    return {toPixelsX(rect.left, screen), toPixelsY(rect.top, screen), toPixelsX(rect.width, screen),
            toPixelsY(rect.height, screen)};
}

} // namespace Pavo::Internal::window
