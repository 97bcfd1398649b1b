#include "TextPlacement.h"

#include "Blanks.h"
#include "Dispatcher.h"
#include "NumberField.h"
#include "PageGeometry.h"
#include "PendingItem.h"
#include "PrintItemRecord.h"

#include "../../platform/Surface.h"

namespace Pavo::Internal {

namespace {

// Only 2 ends the line: any other value (0 and the kinds of other items
// among them) records text that stays on the line.
int16_t textKind(int endLine, Kind stay, Kind end)
{
    return static_cast<int16_t>(endLine == 2 ? end : stay);
}

} // namespace

TextPlacement::TextPlacement(Dispatcher& dispatcher, PendingItem& pending, const PageGeometry& geometry)
    : dispatcher_(dispatcher), pending_(pending), geometry_(geometry)
{
}

void TextPlacement::dispatch(const QString& text, int endLine, int16_t alignMode)
{
    pending_.kind = textKind(endLine, Kind::TextStay, Kind::TextEndLine);
    pending_.alignMode = alignMode;
    dispatcher_.dispatch(text);
}

void TextPlacement::centerIT(const QString& text, int endLine)
{
    dispatch(text, endLine, static_cast<int16_t>(AlignMode::Centre));
}

void TextPlacement::leftIT(const QString& text, int endLine)
{
    dispatcher_.canvas().setCurrentX(geometry_.leftMargin);
    dispatch(text, endLine, static_cast<int16_t>(AlignMode::Left));
}

void TextPlacement::rightIT(const QString& text, int endLine)
{
    Surface& canvas = dispatcher_.canvas();
    canvas.setCurrentX(canvas.scaleWidth() - geometry_.rightMargin - canvas.textWidth(text));
    dispatch(text, endLine, static_cast<int16_t>(AlignMode::Right));
}

void TextPlacement::centerMixedLanguages(const QString& text)
{
    dispatch(text, 1, static_cast<int16_t>(AlignMode::MixedLanguageCentre));
}

void TextPlacement::specialCenter(float startX, float endX, const QString& text, int endLine, float startY, float endY)
{
    const QString visible = trimBlanks(text);
    if (!visible.isEmpty()) {
        pending_.boxedTextFields =
            numberField(startX, 10) + numberField(endX, 10) + numberField(startY, 10) + numberField(endY, 10);
        dispatcher_.canvas().setCurrentY(startY);
    }
    pending_.kind = textKind(endLine, Kind::BoxedTextStay, Kind::BoxedTextEndLine);
    pending_.alignMode = static_cast<int16_t>(AlignMode::None);
    dispatcher_.dispatch(visible);
}

} // namespace Pavo::Internal
