#pragma once

#include "SlotFont.h"

#include <QString>

#include <array>

namespace Pavo::Internal {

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
};

} // namespace Pavo::Internal
