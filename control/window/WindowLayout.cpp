#include "WindowLayout.h"

#include "../../platform/ScreenService.h"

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
    return {(screen.widthTwips() - width) / 2, (screen.heightTwips() - height) / 2, width, height};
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
    return {toPixelsX(rect.left, screen), toPixelsY(rect.top, screen), toPixelsX(rect.width, screen),
            toPixelsY(rect.height, screen)};
}

} // namespace Pavo::Internal::window
