#pragma once

#include "../recording/DefinitionsRecord.h"

namespace Pavo::Internal {

// The three zoom options: what follows the zoom factor besides positions and
// font sizes. The renderer reads the options in force (the check boxes); the
// definitions record keeps a stored copy for the next preview. By default,
// as in a new definitions file, all three are on: the preview magnifies the
// page.
struct ZoomOptions {
    // The start X of lines and boxes, the centre X of circles, and the X and
    // end of vertical character rows are multiplied by the zoom factor.
    bool currentX = true;
    // The page's width and logical width follow the zoom factor.
    bool width = true;
    // The page's height and logical height follow the zoom factor, and the
    // page-number line moves to the zoomed bottom of the page.
    bool height = true;

    // Elements 0, 1 and 2 of ZoomOptionValues (current X, width, height):
    // 1 is checked, any other value unchecked.
    static ZoomOptions fromStored(const DefinitionsRecord& definitions)
    {
        const auto& v = definitions.zoomOptionValues;
        return ZoomOptions{v[0] == 1, v[1] == 1, v[2] == 1};
    }

    void storeIn(DefinitionsRecord& definitions) const
    {
        auto& v = definitions.zoomOptionValues;
        v[0] = currentX ? 1 : 0;
        v[1] = width ? 1 : 0;
        v[2] = height ? 1 : 0;
    }

    // With all three on, the preview page is the page at 100 % magnified by
    // the zoom factor in everything, its margins and page-number line too.
    bool magnifyPage() const { return currentX && width && height; }

    bool operator==(const ZoomOptions&) const = default;
};

} // namespace Pavo::Internal
