#pragma once

#include <QWidget>

#include <cstdint>

namespace Pavo::Internal::window {

// The part of the preview area the page is seen through, drawn as a desk
// the page lies on: a one-pixel edge round the page and a soft shadow below
// and to the right of it, in the desk's colour darkened, so that the page's
// extent shows at every zoom while the page and the area keep their own
// colours. The desk paints nothing else: the preview area's background
// shows through it.
class PageDesk final : public QWidget {
    Q_OBJECT
public:
    explicit PageDesk(QWidget* parent);

    // The page widget (a child of the desk) the edge and shadow follow as it
    // moves and is resized.
    void setPage(QWidget* page);
    // The desk's colour, 0x00BBGGRR, that the edge and shadow darken.
    void setDeskColour(int32_t colour);

    // How far the shadow reaches beyond the page's right and bottom edges,
    // and how far it is moved down and right, logical pixels.
    static constexpr int kShadowWidth = 6;
    static constexpr int kShadowOffset = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The edge and shadow round a page standing at `page`, without the page.
    static QRegion surroundOf(const QRect& page);

    QWidget* page_ = nullptr;
    int32_t colour_ = 0xFFFFFF;
};

} // namespace Pavo::Internal::window
