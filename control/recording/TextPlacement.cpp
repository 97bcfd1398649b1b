/*
 * Turns the host's text calls into work for the dispatcher. The aligned calls differ only in the
 * AlignMode they hand to one private dispatch(), which reduces the line-end code to a yes or no.
 * Text between two points bypasses it and goes out as a boxed item that carries its points as
 * number fields.
 */
#include "TextPlacement.h"

#include "Blanks.h"
#include "Dispatcher.h"
#include "NumberField.h"
#include "PageGeometry.h"
#include "PrintItemRecord.h"

#include "../../platform/Surface.h"

namespace Pavo::Internal {

namespace {

// Only 2 ends the line: any other value (0 and the kinds of other items
// among them) records text that stays on the line.
bool endsLine(int endLine)
{
    return endLine == 2;
}

} // namespace

TextPlacement::TextPlacement(Dispatcher& dispatcher, const PageGeometry& geometry)
    : dispatcher_(dispatcher), geometry_(geometry)
{
}

void TextPlacement::dispatch(const QString& text, int endLine, AlignMode alignment, ItemMarks marks)
{
    dispatcher_.dispatchText(text, endsLine(endLine), alignment, marks);
}

void TextPlacement::centerIT(const QString& text, int endLine, ItemMarks marks)
{
    dispatch(text, endLine, AlignMode::Centre, marks);
}

void TextPlacement::leftIT(const QString& text, int endLine, ItemMarks marks)
{
    dispatch(text, endLine, AlignMode::Left, marks);
}

void TextPlacement::rightIT(const QString& text, int endLine, ItemMarks marks)
{
    dispatch(text, endLine, AlignMode::Right, marks);
}

void TextPlacement::centerMixedLanguages(const QString& text)
{
    // The 1 keeps the line open, as any value but 2 would.
    dispatch(text, 1, AlignMode::MixedLanguageCenter);
}

void TextPlacement::specialCenter(float startX, float endX, const QString& text, int endLine, float startY, float endY)
{
    const QString visible = trimBlanks(text);
    BoxedTextPoints points;
    // A blank text gets no points, yet the item is still dispatched, so its line-end choice
    // reaches the dispatcher.
    if (!visible.isEmpty()) {
        // Both X values go before both Y values.
        points.fields =
            numberField(startX, 10) + numberField(endX, 10) + numberField(startY, 10) + numberField(endY, 10);
        points.startY = startY;
    }
    dispatcher_.dispatch(PrintItem::boxedText(visible, endsLine(endLine), std::move(points)));
}

} // namespace Pavo::Internal
