/*
 * Stores one footer in its slot, checking the font against the canvas only when the footer is
 * going to print.
 */
#include "FooterSlots.h"

#include "Blanks.h"

#include <PavoPP1LTR/PavoError.h>

namespace Pavo::Internal {

void FooterSlots::set(int slot, const FooterSlot& footer, Surface& canvas)
{
    if (slot < 0 || slot > kLastPrinted)
        throw PavoError(PavoError::SubscriptOutOfRange,
                        QStringLiteral("Subscript out of range: footer %1 is not between 0 and %2")
                            .arg(slot)
                            .arg(kLastPrinted));
    FooterSlot& entry = entries[static_cast<std::size_t>(slot)];
    if (slot >= kFirstPrinted && !trimBlanks(footer.text).isEmpty()) {
        // Must come before the text is assigned: when the font is refused, the throw leaves the
        // old text standing.
        entry.font.setChecked(canvas, footer.font);
        entry.text = footer.text;
    } else {
        entry = footer;
    }
}

} // namespace Pavo::Internal
