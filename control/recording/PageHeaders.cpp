/*
 * Prints a page's header block by sending ordinary items through the dispatcher. The slots in the
 * flow come first, each between its own line ends, and the slots with a fixed position follow. The
 * canvas position reached by the flow is saved between the two passes and restored after the
 * second, so body text carries on from there.
 */
#include "PageHeaders.h"

#include "Blanks.h"
#include "Dispatcher.h"
#include "DrawingState.h"
#include "HeaderSlots.h"
#include "JobState.h"
#include "PrintItem.h"
#include "PrintItemRecord.h"
#include "TextPlacement.h"

#include "../../platform/Colour.h"
#include "../../platform/Surface.h"

#include <PavoPP1LTR/PavoEnums.h>

#include <cmath>

namespace Pavo::Internal {

namespace {

constexpr int kStayOnTheLine = 1;

} // namespace

PageHeaders::PageHeaders(Dispatcher& dispatcher, TextPlacement& placement, DrawingState& drawing, JobState& job,
                         const HeaderSlots& headerSlots)
    : dispatcher_(dispatcher), placement_(placement), drawing_(drawing), job_(job), slots_(headerSlots)
{
}

void PageHeaders::lineEnds(int16_t count)
{
    for (int16_t i = 0; i < count; ++i)
        dispatcher_.dispatch(PrintItem::lineEnd());
}

void PageHeaders::printAligned(const QString& text, int16_t alignment)
{
    // Alignment 3 discards the X the caller has just set and then prints as alignment 0 does: a
    // slot at X 720 starts at 0.
    switch (alignment) {
    case Pavo::A3_AlignLeft:
        // The left page edge, not the left margin.
        dispatcher_.canvas().setCurrentX(0);
        [[fallthrough]];
    case Pavo::A0_AlignNone:
        dispatcher_.dispatchText(text, false);
        break;
    case Pavo::A1_AlignRight:
        placement_.rightIT(text, kStayOnTheLine);
        break;
    case Pavo::A2_AlignCenter:
        placement_.centerIT(text, kStayOnTheLine);
        break;
    default:
        break;
    }
}

void PageHeaders::printHeader()
{
    if (!slots_.enabled)
        return;
    Surface& canvas = dispatcher_.canvas();

    for (const HeaderSlot& slot : slots_.headers) {
        const QString text = trimBlanks(slot.text);
        // A blank slot is skipped before its line ends are dispatched, so it takes up no height in
        // the block.
        if (text.isEmpty())
            continue;
        lineEnds(slot.linesBefore);
        canvas.setCurrentX(slot.x);
        slot.font.applyTo(canvas, drawing_);
        printAligned(text, slot.alignment);
        canvas.setFontUnderline(false);
        lineEnds(slot.linesAfter);
    }

    // The fixed-position texts do not move the flow: the text that follows
    // the block starts where the flowing lines ended.
    const float flowX = std::nearbyint(canvas.currentX());
    // With the default rounding mode a half goes to the even neighbour: 1440.5 becomes 1440.
    const float flowY = std::nearbyint(canvas.currentY());
    for (const AnyHeaderSlot& slot : slots_.anyHeaders) {
        const QString text = trimBlanks(slot.text);
        if (text.isEmpty())
            continue;
        canvas.setCurrentX(slot.x);
        canvas.setCurrentY(slot.y);
        slot.font.applyTo(canvas, drawing_);
        printAligned(text, slot.alignment);
    }
    canvas.setCurrentX(flowX);
    canvas.setCurrentY(flowY);
    // DrawingState keeps its own copy of the position, which has to agree with the canvas.
    drawing_.currentX = flowX;
    drawing_.currentY = flowY;

    canvas.setFontBold(false);
    canvas.setFontUnderline(false);
    canvas.setFontItalic(false);
    canvas.setForeColor(kBlack);
    job_.afterPage = false;
}

} // namespace Pavo::Internal
