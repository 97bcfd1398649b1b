#pragma once

#include "../recording/PrintItemRecord.h"
#include "../viewer/PageDrawing.h"

#include <QRect>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class QPainter;

namespace Pavo::Internal::window {

// What the visible page canvas shows: the current page of the view, laid
// out once per page, zoom or option change and drawn on every paint.
// A search hit the page shows in magenta until it is laid out again: the
// record it starts in, the match buffer's bytes before it, the found text.
struct PageHighlight {
    PrintItemRecord record;
    std::string prefix;
    QString text;
};

class PageSource {
public:
    virtual ~PageSource() = default;
    // Lays the view's current page out: its size for the zoom and options,
    // the scroll maxima and the extents, returned for the view's owner to
    // apply. A layout that failed (records or a picture unreadable) shows
    // nothing.
    virtual PageLayout layOut() = 0;
    // The outer size of the page laid out last, twips; empty before.
    virtual QSizeF pageSize() const = 0;
    // The colour the page is cleared to, 0x00BBGGRR.
    virtual void setBackground(int32_t colour) = 0;
    // Draws the part `area` of the page laid out last (screen pixels from
    // its top left) at the device pixel ratio onto `painter`, at `area`'s
    // place. Changes nothing the host or the next layout reads.
    virtual void paint(QPainter& painter, const QRect& area, double devicePixelRatio) = 0;
    // Page centering's measuring render of `range`: laid out without the
    // records' shifts, its layout returned; nothing is shown.
    virtual PageLayout measure(RecordRange range) = 0;
    // Prepares, while the window is idle, the page after the one laid out
    // last, so that paging on to it draws at once: its texts are shaped,
    // and its part `visibleArea` (as `paint` takes it; empty: none) is
    // drawn at the device pixel ratio, for the first paints after paging on
    // to show if they ask for exactly that. Changes nothing anyone reads and
    // throws nothing: what it cannot read is read when that page is shown.
    virtual void readAhead(const QRect& visibleArea, double devicePixelRatio) = 0;
    // The hit painted over the page laid out last; a layout clears it.
    virtual void setHighlight(std::optional<PageHighlight> highlight) = 0;
    // Where `highlight` is painted over the page laid out last.
    virtual HighlightSpan highlightSpan(const SearchHighlight& highlight) = 0;
};

} // namespace Pavo::Internal::window
