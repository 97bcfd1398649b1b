/*
 * Lets the user choose a colour, converting between packed integers and QColor.
 */
#include "QtColourPicker.h"

#include "../../Colour.h"

#include <QColorDialog>

namespace Pavo::Internal {

std::optional<int32_t> QtColourPicker::pick(int32_t initial)
{
    const int32_t start = isPlainColour(initial) ? initial : kWhite;
    const QColor chosen = QColorDialog::getColor(QColor(start & 0xFF, (start >> 8) & 0xFF, (start >> 16) & 0xFF));
    if (!chosen.isValid())
        return std::nullopt;
    // Red is the low byte: red 255, green 128, blue 0 gives 0x0080FF.
    return static_cast<int32_t>(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
}

} // namespace Pavo::Internal
