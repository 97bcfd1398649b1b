/*
 * Gives checked access to the header slots by their 1-based numbers and resets their texts, fonts
 * and layout for a new job.
 */
#include "HeaderSlots.h"

#include <PavoPP1LTR/PavoError.h>

namespace Pavo::Internal {

namespace {

template <typename Slots>
auto& slotAt(Slots& all, int index, const char* what)
{
    // Checked before the shift to 0-based: header 30 is element 29, while 0 and 31 throw.
    if (index < 1 || index > static_cast<int>(all.size()))
        throw PavoError(PavoError::SubscriptOutOfRange,
                        QStringLiteral("Subscript out of range: %1 %2 is not between 1 and %3")
                            .arg(QLatin1String(what))
                            .arg(index)
                            .arg(all.size()));
    return all[static_cast<std::size_t>(index - 1)];
}

} // namespace

HeaderSlot& HeaderSlots::header(int index) { return slotAt(headers, index, "header"); }

AnyHeaderSlot& HeaderSlots::anyHeader(int index) { return slotAt(anyHeaders, index, "any-header"); }

// `enabled` is left alone too, so a header switched on stays on in the next job, with empty texts
// until the host fills them.
void HeaderSlots::startJob()
{
    for (HeaderSlot& slot : headers) {
        slot.text.clear();
        slot.font = SlotFont{};
        slot.alignment = 0;
        slot.linesAfter = 1;
        slot.linesBefore = 0;
    }
    for (AnyHeaderSlot& slot : anyHeaders) {
        slot.text.clear();
        slot.font = SlotFont{};
        slot.alignment = 0;
    }
}

} // namespace Pavo::Internal
