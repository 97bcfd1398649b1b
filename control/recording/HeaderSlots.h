#pragma once

#include "SlotFont.h"

#include <QString>

#include <array>
#include <cstdint>

namespace Pavo::Internal {

// A line of the header block. Lines flow: each starts where the one before
// left the canvas, after its line ends before, and ends with its line ends
// after.
struct HeaderSlot {
    QString text;
    SlotFont font;
    int16_t alignment = 0;     // AlignType; any other value prints nothing
    int16_t kind = 0;          // KindOfHeaderType; kept, every slot prints as text
    float x = 0;               // twips
    int16_t linesAfter = 1;
    int16_t linesBefore = 0;
};

// A header text at a fixed position, printed after the flowing lines without
// moving the flow.
struct AnyHeaderSlot {
    QString text;
    SlotFont font;
    int16_t alignment = 0;
    int16_t kind = 0;
    int16_t x = 0;             // twips
    int16_t y = 0;             // twips
};

// The header block a host describes once and prints on every page: 30
// flowing lines and 20 fixed-position texts, numbered from 1.
struct HeaderSlots {
    static constexpr int kHeaderCount = 30;
    static constexpr int kAnyHeaderCount = 20;

    // The Header property: PrintHeader prints only when it is true.
    bool enabled = false;

    std::array<HeaderSlot, kHeaderCount> headers;
    std::array<AnyHeaderSlot, kAnyHeaderCount> anyHeaders;

    // Slot `index` (1-based); PavoError (subscript out of range) outside 1
    // to 30, resp. 1 to 20.
    HeaderSlot& header(int index);
    AnyHeaderSlot& anyHeader(int index);

    // The job-start values: texts empty, "Ms Sans Serif" 12 points plain
    // black, alignment 0, one line end after and none before. Kinds and
    // positions stay as the host last set them.
    void startJob();
};

} // namespace Pavo::Internal
