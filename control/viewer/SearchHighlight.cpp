/*
 * Works out where a search hit stands on an already replayed preview page and writes it there
 * again in the highlight colour. The settings rebuilt from the view state steer both the vertical
 * and the horizontal placement, so they must match those the page was replayed with, or the
 * highlight lands beside the text. Placement sets the font before it measures, since each width
 * depends on it, and leaves the pen at the hit, so that drawing only has to print.
 */
#include "SearchHighlight.h"

#include "ViewState.h"

#include "../recording/Blanks.h"
#include "../recording/DrawingProperties.h"
#include "../recording/PageGeometry.h"
#include "../recording/PrintItemRecord.h"
#include "../recording/Windows1252.h"

#include "../../platform/FontSubstitutes.h"
#include "../../platform/Surface.h"

#include <algorithm>
#include <cmath>

namespace Pavo::Internal {

ReplaySettings shownPageSettings(const ViewState& view, float pageNumberLineY)
{
    // Rules and shift keep their Preview defaults, which lets magnification() return the zoom when
    // the options magnify the page.
    ReplaySettings shown;
    shown.zoom = view.zoom;
    shown.zoomOptions = view.zoomOptions;
    shown.pageNumberLineY = pageNumberLineY;
    return shown;
}

float drawnTextY(const PrintItemRecord& record, const ReplaySettings& settings)
{
    // Measured upwards: with the line at 15000 and curY 300 the text is at 14700; magnified at
    // zoom 0.5, with the line at 7500, it is at 7350.
    if (record.fromNumberLine == 1)
        return settings.pageNumberLineY - settings.magnification() * record.curY;
    const auto zoom = static_cast<float>(settings.zoom);
    return record.zoomMark == 1 || record.zoomMark == 3 ? record.curY : zoom * record.curY;
}

HighlightSpan placeSearchHighlight(Surface& page, const SearchHighlight& highlight, const ReplaySettings& settings,
                                   const PageGeometry& geometry)
{
    const PrintItemRecord& record = highlight.record;
    const auto zoom = static_cast<float>(settings.zoom);
    // A font name the surface refuses must not lose the highlight, so the fallback font stands in.
    try {
        page.setFontName(trimBlanks(fromWindows1252(record.fontName)));
    } catch (const SurfaceError&) {
        page.setFontName(DrawingProperties::fallbackFontName());
    }
    const float size = zoom * record.fontSize;
    // NaN is tested first because std::clamp would hand it through unchanged.
    page.setFontSize(std::isnan(size) ? kMinFontPoints : std::clamp(size, kMinFontPoints, kMaxFontPoints));
    page.setFontBold(record.fontBold);
    page.setFontItalic(record.fontItalic);
    page.setFontUnderline(record.fontUnderline);
    page.setFontStrikethru(record.fontStrikethru);
    page.setFontTransparent(record.fontTransparent);
    page.setForeColor(kHighlightColour);

    const QString drawn = fromWindows1252(withoutPadding(record.itemText));
    const QString trimmed = trimBlanks(drawn);
    qsizetype leading = 0;
    while (leading < drawn.size() && drawn.at(leading) == QLatin1Char(' '))
        ++leading;
    // The prefix begins at the first non-blank character, as the search drops leading blanks, so
    // their width is added separately.
    const float before = page.textWidth(drawn.left(leading)) + page.textWidth(fromWindows1252(highlight.prefix));
    const float left = geometry.leftMargin * settings.magnification();
    const float right = geometry.rightMargin * settings.magnification();
    float x = 0;
    switch (static_cast<AlignMode>(record.alignH)) {
    case AlignMode::Right: x = page.scaleWidth() - right - page.textWidth(drawn) + before; break;
    case AlignMode::Centre:
        // A centred text is placed without its blanks and keeps no shift.
        x = left + (page.scaleWidth() - left - right - page.textWidth(trimmed)) / 2 +
            page.textWidth(fromWindows1252(highlight.prefix));
        break;
    case AlignMode::Left: x = left + record.centerShiftPreview + before; break;
    // The zoom scales the recorded X but not the shift: zoom 2, curX 1000, shift 200 and 300
    // before the hit give 2500.
    default: x = zoom * record.curX + record.centerShiftPreview + before; break;
    }
    page.setCurrentX(x);
    page.setCurrentY(drawnTextY(record, settings));
    return {x, x + page.textWidth(highlight.text)};
}

void drawSearchHighlight(Surface& page, const SearchHighlight& highlight, const ReplaySettings& settings,
                         const PageGeometry& geometry)
{
    placeSearchHighlight(page, highlight, settings, geometry);
    page.print(highlight.text);
}

} // namespace Pavo::Internal
