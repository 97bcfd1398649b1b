/*
 * Derives the page's landmarks in twips from margins chosen as positions in the margin lists.
 * Margins in cm first become list positions in selectMargins, then twips in applyMarginLists;
 * placeNumberLine reads the resulting bottom margin and the page height, so it has to run after
 * both are set.
 */
#include "PageGeometry.h"

#include "JobFiles.h"
#include "MarginList.h"

#include <PavoPP1LTR/PavoError.h>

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
    // With a page height of 16000 and a bottom margin of 2000, the number line stands at 13575 and
    // the break limit at 11775.
    pageNumberLineY = pageHeight - bottomMargin - kNumberLineAboveBottomMargin;
    pageBreakY = pageNumberLineY - kBreakAboveNumberLine;
}

void PageGeometry::changeMargins(const std::array<float, 4>& cm, JobFiles& files)
{
    // All four values are checked before anything is stored, so a bad last margin leaves the first
    // three unapplied.
    for (const float value : cm) {
        if (!MarginList::isValidCm(value))
            throw PavoError(PavoError::InvalidArgument,
                            QStringLiteral("Invalid argument: a margin of %1 cm is outside 0 to 4 cm").arg(value));
    }
    DefinitionsRecord& definitions = files.definitions();
    // The record is edited in place through a reference, so this copy is what a failed write
    // restores. The page's own margins change only once the write has succeeded.
    const DefinitionsRecord before = definitions;
    for (std::size_t i = 0; i < cm.size(); ++i)
        definitions.marginValues[i] = cm[i];
    try {
        files.writeDefinitions();
    } catch (...) {
        definitions = before;
        throw;
    }
    selectMargins(definitions);
    applyMarginLists();
}

void PageGeometry::setDefaultMargins(const std::array<float, 4>& cm)
{
    for (std::size_t i = 0; i < cm.size(); ++i)
        defaultMarginsCm[i] = clampDefaultMargin(cm[i]);
}

void PageGeometry::setReduceTwips(float twips)
{
    // NaN compares false with everything, so it needs its own test.
    reduceTwips = std::isnan(twips) || twips < 0 ? 0.0f : twips;
}

float PageGeometry::clampDefaultMargin(float cm)
{
    if (std::isnan(cm) || cm < 0)
        return 0;
    return cm > MarginList::kMaxCm ? static_cast<float>(MarginList::kMaxCm) : cm;
}

} // namespace Pavo::Internal
