#pragma once

#include "ZoomOptions.h"

namespace Pavo::Internal {

// Whose rules a replay follows where the preview page and paper differ.
enum class ReplayRules {
    // The preview page: free-standing items widen the extents that page
    // centering measures, a centred circle's x2 follows its centre, texts
    // between two points always follow the zoom, line widths stay screen
    // pixels, and a text that ends its line runs the line-end action.
    Preview,
    // Paper: nothing is measured, line widths are converted from screen to
    // printer pixels, texts between two points follow the zoom in X only
    // with the current-X option, a monochrome printer prints text black, and
    // a text that ends its line prints a line break on the surface.
    Printer,
};

// Which of a record's centering shifts moves its X.
enum class CenteringShift {
    Preview,   // CenterShiftPreview: the preview page
    Printer,   // CenterShiftPrinter: paper printed at the preview's zoom
    Spare,     // CenterShiftSpare: paper printed at 100 % (always 0 today)
    None,      // no shift: page centering measures the page unshifted
};

// What a replay draws with. Twips unless said otherwise.
struct ReplaySettings {
    // The zoom factor z, 0.2 to 2.0. Positions and font sizes are multiplied
    // by it; the page's own measures only by magnification().
    double zoom = 1.0;
    ZoomOptions zoomOptions;
    ReplayRules rules = ReplayRules::Preview;
    CenteringShift shift = CenteringShift::Preview;
    // The page-number line that items placed from it are measured up from:
    // PageNumberLineY at 100 %, or the zoomed one while the preview page
    // shows a zoomed height (z times the one at 100 % on a magnified page).
    float pageNumberLineY = 0;

    // Printer rules only: text in black, and the screen's and the printer's
    // horizontal twips per pixel that convert line widths.
    bool monochrome = false;
    float screenTwipsPerPixelX = 15;
    float printerTwipsPerPixelX = 15;

    // What the page's own measures are multiplied by: the margins that place
    // aligned items, the distances measured up from the page-number line,
    // the size and spacing of character rows, the sides of pictures and the
    // width of lines. z on a preview page that magnifies the page (all three
    // zoom options on), so that it is the page at 100 % scaled by z in
    // everything; else 1, where rows keep 8 points, a picture's area follows
    // the zoom and lines keep their pixels. Paper keeps them at every zoom.
    float magnification() const
    {
        return rules == ReplayRules::Preview && zoomOptions.magnifyPage() ? static_cast<float>(zoom) : 1.0f;
    }

    bool operator==(const ReplaySettings&) const = default;
};

} // namespace Pavo::Internal
