#include "PageDesk.h"

#include "WindowColours.h"

#include <QLinearGradient>
#include <QMoveEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QResizeEvent>

namespace Pavo::Internal::window {

namespace {

// The shadow's strength where it meets the page, out of 255.
constexpr int kShadowAlpha = 110;

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

} // namespace

PageDesk::PageDesk(QWidget* parent) : QWidget(parent) {}

void PageDesk::setPage(QWidget* page)
{
    if (page_)
        page_->removeEventFilter(this);
    page_ = page;
    if (page_)
        page_->installEventFilter(this);
    update();
}

void PageDesk::setDeskColour(int32_t colour)
{
    colour_ = colour;
    update();
}

QRegion PageDesk::surroundOf(const QRect& page)
{
    const QRect outer = page.adjusted(-1, -1, kShadowWidth + 1, kShadowWidth + 1);
    return QRegion(outer).subtracted(QRegion(page));
}

bool PageDesk::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != page_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        update(surroundOf(page_->geometry()));
    } else if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // Only the bands round the page, where it stood and where it stands:
        // Qt repaints what the page uncovers, and a band over the page would
        // have the page painted again.
        QRect before = page_->geometry();
        if (event->type() == QEvent::Move)
            before.moveTopLeft(static_cast<QMoveEvent*>(event)->oldPos());
        else
            before.setSize(static_cast<QResizeEvent*>(event)->oldSize());
        const QRect now = page_->geometry();
        update(surroundOf(before).united(surroundOf(now)).subtracted(QRegion(now)));
    }
    return QWidget::eventFilter(watched, event);
}

void PageDesk::paintEvent(QPaintEvent*)
{
    if (!page_ || page_->isHidden() || page_->size().isEmpty())
        return;
    const QRect page = page_->geometry();
    QPainter painter(this);
    const QColor shadow = sheetShadowColour(colour_);
    const QColor strong = withAlpha(shadow, kShadowAlpha);
    const QColor none = withAlpha(shadow, 0);

    // Right of the page and below it, each fading outwards, and the corner
    // between them fading round; the edge is drawn over their inner side.
    const int right = page.right() + 1;
    const int bottom = page.bottom() + 1;
    const QRect rightBand(right, page.top() + kShadowOffset, kShadowWidth, page.height() - kShadowOffset);
    const QRect bottomBand(page.left() + kShadowOffset, bottom, page.width() - kShadowOffset, kShadowWidth);
    QLinearGradient towardsRight(right, 0, right + kShadowWidth, 0);
    towardsRight.setColorAt(0, strong);
    towardsRight.setColorAt(1, none);
    painter.fillRect(rightBand, towardsRight);
    QLinearGradient downwards(0, bottom, 0, bottom + kShadowWidth);
    downwards.setColorAt(0, strong);
    downwards.setColorAt(1, none);
    painter.fillRect(bottomBand, downwards);
    QRadialGradient corner(QPointF(right, bottom), kShadowWidth);
    corner.setColorAt(0, strong);
    corner.setColorAt(1, none);
    painter.fillRect(QRect(right, bottom, kShadowWidth, kShadowWidth), corner);

    // Whole logical pixels, so that the edge is as sharp at ratio 2 as at 1.
    const QColor edge = sheetEdgeColour(colour_);
    const QRect outline = page.adjusted(-1, -1, 1, 1);
    painter.fillRect(QRect(outline.left(), outline.top(), outline.width(), 1), edge);
    painter.fillRect(QRect(outline.left(), outline.bottom(), outline.width(), 1), edge);
    painter.fillRect(QRect(outline.left(), outline.top(), 1, outline.height()), edge);
    painter.fillRect(QRect(outline.right(), outline.top(), 1, outline.height()), edge);
}

} // namespace Pavo::Internal::window
