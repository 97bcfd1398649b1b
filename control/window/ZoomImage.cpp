/*
 * Draws an icon through a pixmap kept between paints, and signals a left press. setPicture empties
 * the pixmap, and the next paint fills it again.
 */
#include "ZoomImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace Pavo::Internal::window {

void ZoomImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}

void ZoomImage::setPicture(const QIcon& picture)
{
    picture_ = picture;
    drawn_ = QPixmap();
    update();
}

void ZoomImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (drawn_.isNull() || drawnSize_ != size() || drawn_.devicePixelRatio() != ratio) {
        drawnSize_ = size();
        // The pixmap is sized in device pixels: 20 x 20 at ratio 2 makes 40 x 40. The ratio set on
        // it lets rect() stay in logical units.
        drawn_ = QPixmap((QSizeF(size()) * ratio).toSize());
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(Qt::transparent);
        QPainter onto(&drawn_);
        picture_.paint(&onto, rect());
    }
    painter.drawPixmap(0, 0, drawn_);
}

} // namespace Pavo::Internal::window
