#pragma once

#include "../../control/window/PageSource.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSizeF>

namespace Pavo::Internal::test {

// The part `area` of the page `source` laid out last, painted at `ratio`
// onto green, so that anything the paint leaves out shows.
inline QImage paintedPart(window::PageSource& source, const QRect& area, double ratio)
{
    QImage image((QSizeF(area.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::green);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    source.paint(painter, area, ratio);
    return image;
}

} // namespace Pavo::Internal::test
