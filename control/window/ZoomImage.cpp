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
    update();
}

void ZoomImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture_.paint(&painter, rect());
}

} // namespace Pavo::Internal::window
