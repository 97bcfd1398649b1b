#pragma once

#include "DefinitionsRecord.h"

#include <array>

namespace Pavo::Internal {

class JobFiles;

// The page's landmarks in twips, from the margins in cm.
//
// The page-number line stands 425 twips above the bottom margin; a page is
// full 1800 twips above that line (the page-break limit); checkMin1 keeps
// ReduceTwips more free.
struct PageGeometry {
    static constexpr float kNumberLineAboveBottomMargin = 425;
    static constexpr float kBreakAboveNumberLine = 1800;
    static constexpr float kDefaultReduceTwips = 1000;
    static constexpr std::array<float, 4> kJobStartDefaultMarginsCm{1.5f, 1.5f, 1.5f, 3.5f};

    // Used by "Set the defaults" and for a new definitions file, each 0..4 cm.
    std::array<float, 4> defaultMarginsCm = kJobStartDefaultMarginsCm;
    // Positions of the four margin lists (left, right, top, bottom).
    std::array<int, 4> listPositions{};

    float leftMargin = 0;
    float rightMargin = 0;
    float pageTopY = 0;       // the top margin: every page starts here
    float bottomMargin = 0;
    // The margins as last confirmed; the margins dialog's Cancel goes back to them.
    std::array<float, 4> savedMargins{};

    float pageHeight = 0;     // what the page-number line is measured up from
    float pageNumberLineY = 0;
    float pageBreakY = 0;
    float reduceTwips = kDefaultReduceTwips;

    // The page at 100 %: usable width and height, full width.
    float pageScaleWidth = 0;
    float pageScaleHeight = 0;
    float pageWidth = 0;

    // Margins in twips from the list positions; saved copies follow.
    void applyMarginLists();
    // Each list at the position of its margin in cm.
    void selectMargins(const DefinitionsRecord& definitions);
    // Page-number line and page-break limit from the page height and bottom margin.
    void placeNumberLine();

    // fxMargins: the four margins in cm (left, right, top, bottom), stored in
    // the definitions file and then applied. A margin outside 0 to 4 cm is
    // refused with PavoError (invalid argument); a failed write leaves the
    // record in memory and the page as they were, and throws.
    void changeMargins(const std::array<float, 4>& cm, JobFiles& files);
    // fxDefaultMargins: each clamped into 0..4 cm.
    void setDefaultMargins(const std::array<float, 4>& cm);
    // fxreduceTwips: a negative value or not a number gives 0.
    void setReduceTwips(float twips);

    // Clamped into 0..4; not a number gives 0.
    static float clampDefaultMargin(float cm);
};

} // namespace Pavo::Internal
