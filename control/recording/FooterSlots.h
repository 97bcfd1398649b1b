#pragma once

#include "SlotFont.h"

#include <QString>

#include <array>

namespace Pavo::Internal {

class Surface;

// One footer: a text and its font. A text that is blank after trimming
// prints nothing.
struct FooterSlot {
    QString text;
    SlotFont font;
};

// The four footers printed at every page end when footers are switched on:
//   1 right-aligned on the page-number line, staying on the line;
//   2 left-aligned on the page-number line, then a new line;
//   3 right-aligned, staying on the line;
//   4 left-aligned, staying on the line.
// So 3 and 4 stand on a second line only when 2 has a text. Slot 0 is a
// spare that hosts may fill and that is never printed.
struct FooterSlots {
    static constexpr int kFirstPrinted = 1;
    static constexpr int kLastPrinted = 4;

    std::array<FooterSlot, kLastPrinted + 1> entries;

    // Footer1Right: slot 0 to 4, else PavoError (subscript out of range). A
    // footer that will print (slots 1 to 4 with a text) must have a font the
    // page canvas can use, else PavoError (invalid argument); the spare slot
    // and a blank text never print and take any font. A refused footer
    // leaves the slot as it was.
    void set(int slot, const FooterSlot& footer, Surface& canvas);
};

} // namespace Pavo::Internal
