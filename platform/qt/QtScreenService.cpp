/*
 * Measures the primary screen in twips, each length being a pixel count times the twips per pixel
 * of the same axis. Nothing is cached: every call asks Qt again, so a changed screen shows at the
 * next call.
 */
#include "QtScreenService.h"

#include <QGuiApplication>
#include <QScreen>

namespace Pavo::Internal {

namespace {

QScreen* primary()
{
    // Without a QGuiApplication the cast gives null and no screen is asked for; the callers then
    // use their fallbacks.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                         : nullptr;
}

} // namespace

float QtScreenService::twipsPerPixelX() const
{
    const QScreen* screen = primary();
    // 1440 twips to the inch: 96 DPI gives 15, 144 DPI gives 10. The test above zero also keeps
    // the division defined.
    return screen && screen->logicalDotsPerInchX() > 0 ? static_cast<float>(1440.0 / screen->logicalDotsPerInchX())
                                                       : 15.0f;
}

float QtScreenService::twipsPerPixelY() const
{
    const QScreen* screen = primary();
    return screen && screen->logicalDotsPerInchY() > 0 ? static_cast<float>(1440.0 / screen->logicalDotsPerInchY())
                                                       : 15.0f;
}

float QtScreenService::widthTwips() const
{
    const QScreen* screen = primary();
    // With no screen this is 640 x 15 = 9600 twips.
    return static_cast<float>(screen ? screen->size().width() : 640) * twipsPerPixelX();
}

float QtScreenService::heightTwips() const
{
    const QScreen* screen = primary();
    return static_cast<float>(screen ? screen->size().height() : 480) * twipsPerPixelY();
}

double QtScreenService::devicePixelRatio() const
{
    const QScreen* screen = primary();
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace Pavo::Internal
