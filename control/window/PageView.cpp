#include "PageView.h"

#include "GuardedHandler.h"
#include "PageSource.h"
#include "WindowColours.h"
#include "WindowLayout.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <exception>

namespace Pavo::Internal::window {

PageView::PageView(PageSource& source, const ScreenService& screen, MessageService& messages, QWidget* parent)
    : QWidget(parent), source_(source), screen_(screen), messages_(messages)
{
    setObjectName(QStringLiteral("p1_0"));
    setAutoFillBackground(true);
    // The page paints every pixel it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

PageLayout PageView::showPage()
{
    laidOut_ = false;
    paintFailed_ = false;
    ++layouts_;
    PageLayout layout = source_.layOut();
    if (layout.failure)
        return layout;
    laidOut_ = true;
    const QSizeF twips = source_.pageSize();
    resize(toPixelsX(twips.width(), screen_), toPixelsY(twips.height(), screen_));
    update();
    readAheadDue_ = true;
    return layout;
}

void PageView::readAheadAfterPaint(double devicePixelRatio)
{
    readAheadDue_ = false;
    // Once the page is on the screen and the person reads it. The part seen
    // now is the part of the next page seen first, unless paging on
    // scrolls; then that page is drawn when painted. A page shown since
    // drops it: its paint comes first, and reads ahead in its turn.
    QTimer::singleShot(0, this, [this, devicePixelRatio, layout = layouts_] {
        if (laidOut_ && layout == layouts_)
            source_.readAhead(visibleRegion().boundingRect(), devicePixelRatio);
    });
}

void PageView::setBackground(int32_t colour)
{
    source_.setBackground(colour);
    setPalette(withBackground(palette(), colour));
    update();
}

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    if (!laidOut_ || paintFailed_) {
        painter.fillRect(event->rect(), background);
        return;
    }
    try {
        // The ratio of what is painted on: the screen's backing store, or
        // an image when the window is grabbed.
        const double ratio = painter.device()->devicePixelRatioF();
        // The page is replayed once over the exposed region's bounds and
        // drawn only inside the region: a text that crosses two exposed
        // rectangles is drawn once, not twice and bolder, and the page's
        // records are read once however many rectangles there are.
        const QRegion& exposed = event->region();
        painter.setClipRegion(exposed);
        source_.paint(painter, exposed.boundingRect(), ratio);
        painter.setClipping(false);
        if (readAheadDue_)
            readAheadAfterPaint(ratio);
    } catch (...) {
        // Told once, after the paint, and not again until the page is laid
        // out anew: a box shown from inside a paint would paint again.
        painter.setClipping(false);
        painter.fillRect(event->rect(), background);
        paintFailed_ = true;
        std::exception_ptr failure = std::current_exception();
        QTimer::singleShot(0, this, [this, failure] {
            guarded(messages_, [&] { std::rethrow_exception(failure); });
        });
    }
}

} // namespace Pavo::Internal::window
