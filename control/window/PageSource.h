#pragma once

#include <QRect>
#include <QSizeF>

#include <cstdint>

class QPainter;

namespace Pavo::Internal::window {

// What the visible page canvas shows: the current page of the view, laid
// out once per page, zoom or option change and drawn on every paint.
class PageSource {
public:
    virtual ~PageSource() = default;
    // Lays the view's current page out: its size for the zoom and options,
    // the scroll maxima and the extents. Throws what reading the records or
    // a picture throws.
    virtual void layOut() = 0;
    // The outer size of the page laid out last, twips; empty before.
    virtual QSizeF pageSize() const = 0;
    // The colour the page is cleared to, 0x00BBGGRR.
    virtual void setBackground(int32_t colour) = 0;
    // Draws the part `area` of the page laid out last (screen pixels from
    // its top left) at the device pixel ratio onto `painter`, at `area`'s
    // place. Changes nothing the host or the next layout reads.
    virtual void paint(QPainter& painter, const QRect& area, double devicePixelRatio) = 0;
};

} // namespace Pavo::Internal::window
