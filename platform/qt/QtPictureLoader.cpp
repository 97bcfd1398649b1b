#include "QtPictureLoader.h"

#include "QtPicture.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace Pavo::Internal {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kDefaultDpi = 96;
constexpr double kMinDpi = 10;
constexpr double kMaxDpi = 100000;
constexpr double kMetresPerInch = 0.0254;
// One dot per metre off, the most a stored whole DPI loses on its way.
constexpr double kWholeDpiTolerance = 0.03;

// The DPI a file stores along one axis, or 96 when it stores none or an absurd one.
double storedDpi(int dotsPerMetre, int qtDefaultDotsPerMetre)
{
    if (dotsPerMetre <= 0 || dotsPerMetre == qtDefaultDotsPerMetre)
        return kDefaultDpi;
    const double dpi = dotsPerMetre * kMetresPerInch;
    if (dpi < kMinDpi || dpi > kMaxDpi)
        return kDefaultDpi;
    const double whole = std::round(dpi);
    return std::abs(dpi - whole) <= kWholeDpiTolerance ? whole : dpi;
}

std::string describe(const QString& path, const QString& why)
{
    return QStringLiteral("%1: %2").arg(path, why).toStdString();
}

} // namespace

QtPictureLoader::QtPictureLoader()
{
    // The limit is Qt's, for the whole process: keep a stricter one a host has set.
    const int current = QImageReader::allocationLimit();
    if (current == 0 || current > kAllocationLimitMb)
        QImageReader::setAllocationLimit(kAllocationLimitMb);
}

std::unique_ptr<Picture> QtPictureLoader::load(const QString& path) const
{
    // Only a regular file: a directory, a device or a pipe is no picture file
    // and reading a pipe could wait for ever.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw PictureError(PictureError::Reason::Missing, describe(path, QStringLiteral("no such file")));

    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw PictureError(PictureError::Reason::NotAPicture, describe(path, reader.errorString()));

    // What Qt reports for an image that carries no resolution of its own.
    const QImage plain(1, 1, QImage::Format_Mono);
    const double dpiX = storedDpi(image.dotsPerMeterX(), plain.dotsPerMeterX());
    const double dpiY = storedDpi(image.dotsPerMeterY(), plain.dotsPerMeterY());
    const auto width = static_cast<float>(image.width() * kTwipsPerInch / dpiX);
    const auto height = static_cast<float>(image.height() * kTwipsPerInch / dpiY);
    return std::make_unique<QtPicture>(image, width, height);
}

} // namespace Pavo::Internal
