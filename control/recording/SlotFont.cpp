/*
 * Checks the font values a host gives a slot, and later puts them on the page canvas. Each setter
 * runs its require function before it assigns, so a throw leaves the slot's font untouched. A name
 * is checked by trying it on the canvas itself, while sizes and colours are judged without it.
 */
#include "SlotFont.h"

#include "Blanks.h"
#include "DrawingState.h"

#include "../../platform/Colour.h"
#include "../../platform/FontSubstitutes.h"
#include "../../platform/Surface.h"

#include <PavoPP1LTR/PavoError.h>

namespace Pavo::Internal {

void SlotFont::applyTo(Surface& canvas, DrawingState& drawing) const
{
    const QString trimmed = trimBlanks(name);
    try {
        canvas.setFontName(trimmed);
        canvas.setFontSize(size);
        canvas.setForeColor(colour);
    } catch (const SurfaceError& e) {
        // The setters let no such value in; a canvas that still refuses one
        // is reported as the host's bad argument, not as a crash.
        throw PavoError(PavoError::InvalidArgument, QStringLiteral("Invalid argument: %1").arg(QString::fromUtf8(e.what())));
    }
    // Reached only once the canvas has taken name, size and colour, so a refusal leaves the
    // recorded name as it was.
    drawing.recordedFontName = trimmed;
    canvas.setFontBold(bold);
    canvas.setFontItalic(italic);
    canvas.setFontUnderline(underline);
}

void SlotFont::setName(Surface& canvas, const QString& fontName)
{
    requireUsableFontName(canvas, fontName);
    // Kept with any blanks around it; the check and applyTo() each trim their own copy.
    name = fontName;
}

void SlotFont::setSize(float points)
{
    requireUsableFontSize(points);
    size = points;
}

void SlotFont::setColour(int32_t value)
{
    requireUsableColour(value);
    colour = value;
}

void SlotFont::setChecked(Surface& canvas, const SlotFont& font)
{
    // All three checks come before the assignment, so a bad colour cannot leave a new name or size
    // behind.
    requireUsableFontName(canvas, font.name);
    requireUsableFontSize(font.size);
    requireUsableColour(font.colour);
    *this = font;
}

void requireUsableFontName(Surface& canvas, const QString& name)
{
    // The trial below replaces the canvas's current font name, so it is remembered here and put
    // back once the trial succeeds.
    const QString before = canvas.fontName();
    const QString trimmed = trimBlanks(name);
    try {
        canvas.setFontName(trimmed);
    } catch (const SurfaceError&) {
        throw PavoError(PavoError::InvalidArgument,
                        QStringLiteral("Invalid argument: there is no font named \"%1\"").arg(trimmed));
    }
    canvas.setFontName(before);
}

void requireUsableFontSize(float points)
{
    // Written as a negated range so that NaN, which fails every comparison, is refused too; both
    // limits themselves are allowed.
    if (!(points >= kMinFontPoints && points <= kMaxFontPoints))
        throw PavoError(PavoError::InvalidArgument,
                        QStringLiteral("Invalid argument: a font size of %1 points is outside %2 to %3")
                            .arg(points)
                            .arg(kMinFontPoints)
                            .arg(kMaxFontPoints));
}

void requireUsableColour(int32_t colour)
{
    if (!isLegalColour(colour))
        throw PavoError(PavoError::InvalidArgument,
                        QStringLiteral("Invalid argument: %1 is not a colour").arg(colour));
}

} // namespace Pavo::Internal
