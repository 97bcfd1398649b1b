#include "PageGeometry.h"

#include "MarginList.h"

#include <cmath>

namespace Pavo::Internal {

void PageGeometry::applyMarginLists()
{
    leftMargin = MarginList::twipsAt(listPositions[0]);
    rightMargin = MarginList::twipsAt(listPositions[1]);
    pageTopY = MarginList::twipsAt(listPositions[2]);
    bottomMargin = MarginList::twipsAt(listPositions[3]);
    savedMargins = {leftMargin, rightMargin, pageTopY, bottomMargin};
}

void PageGeometry::selectMargins(const DefinitionsRecord& definitions)
{
    for (std::size_t i = 0; i < listPositions.size(); ++i)
        listPositions[i] = MarginList::positionOf(definitions.marginValues[i]);
}

void PageGeometry::placeNumberLine()
{
    pageNumberLineY = pageHeight - bottomMargin - kNumberLineAboveBottomMargin;
    pageBreakY = pageNumberLineY - kBreakAboveNumberLine;
}

float PageGeometry::clampDefaultMargin(float cm)
{
    if (std::isnan(cm) || cm < 0)
        return 0;
    return cm > MarginList::kMaxCm ? static_cast<float>(MarginList::kMaxCm) : cm;
}

} // namespace Pavo::Internal
