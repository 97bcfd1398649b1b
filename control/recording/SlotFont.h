#pragma once

#include <QString>

#include <cstdint>

namespace Pavo::Internal {

class Surface;
struct DrawingState;

// The font a footer or header slot prints its text in.
struct SlotFont {
    QString name = QStringLiteral("Ms Sans Serif");
    float size = 12;           // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int32_t colour = 0;        // 0x00BBGGRR

    // Puts the font on the canvas; the name, without blanks around it, also
    // becomes the font name written into the records that follow.
    void applyTo(Surface& canvas, DrawingState& drawing) const;

    // The host's setters: each checks its value as the require functions
    // below do, and leaves the font as it was when the value is refused.
    void setName(Surface& canvas, const QString& fontName);
    void setSize(float points);
    void setColour(int32_t value);
    // All of it at once, checked first; nothing is kept when a value is refused.
    void setChecked(Surface& canvas, const SlotFont& font);
};

// A slot only takes a font the page canvas can use, so that printing a page
// end or a header block never fails half-way. Each throws PavoError (invalid
// argument) for a value the canvas refuses; the canvas is left as it was.
void requireUsableFontName(Surface& canvas, const QString& name);
void requireUsableFontSize(float points);
void requireUsableColour(int32_t colour);

} // namespace Pavo::Internal
