#pragma once

#include "../viewer/PageLayout.h"

#include <QWidget>

#include <cstdint>

namespace Pavo::Internal {

class MessageService;
class ScreenService;

namespace window {

class PageSource;

// The visible page canvas, p1 element 0. It holds no picture of the page:
// every paint asks the page source to draw the exposed part at the
// widget's device pixel ratio, so that text is sharp on HiDPI screens and
// memory does not grow with the zoom. While the person reads, the source
// draws ahead the part of the next page that paging on will show.
class PageView final : public QWidget {
    Q_OBJECT
public:
    PageView(PageSource& source, const ScreenService& screen, MessageService& messages, QWidget* parent);

    // Lays the current page out and takes its size; the layout is returned
    // for the view's owner. A failed layout shows nothing.
    PageLayout showPage();
    // The background shown where nothing is drawn, 0x00BBGGRR.
    void setBackground(int32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // After the first paint of a page, so that reading ahead never holds
    // the page's own paint back.
    void readAheadAfterPaint(double devicePixelRatio);

    PageSource& source_;
    const ScreenService& screen_;
    MessageService& messages_;
    bool laidOut_ = false;
    // A paint failed since the last layout: the page shows its background.
    bool paintFailed_ = false;
    bool readAheadDue_ = false;
    // Layouts so far: a read-ahead queued by a paint is for that layout's
    // page only.
    unsigned layouts_ = 0;
};

} // namespace window
} // namespace Pavo::Internal
