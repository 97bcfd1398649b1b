#pragma once

#include <QString>

#include <cstdint>

namespace Pavo::Internal {

class Dispatcher;
class TextPlacement;
struct DrawingState;
struct HeaderSlots;
struct JobState;

// Prints the header block: every header slot with a text, line by line from
// where the canvas stands, then every any-header slot at its own position.
// Each printed text is an ordinary text record that stays on its line.
class PageHeaders {
public:
    PageHeaders(Dispatcher& dispatcher, TextPlacement& placement, DrawingState& drawing, JobState& job,
                const HeaderSlots& headerSlots);

    // Does nothing while the Header property is false. Afterwards the canvas
    // and the stored CurrentX/CurrentY stand where the flowing lines left
    // them (whole twips); the canvas is plain black in the font of the last
    // printed slot; the page is no longer "just started".
    void printHeader();

private:
    // Records `text` by the slot's alignment: 0 at the canvas X, 1 against
    // the right margin, 2 centred, 3 at the left page edge; any other value
    // prints nothing.
    void printAligned(const QString& text, int16_t alignment);
    void lineEnds(int16_t count);

    Dispatcher& dispatcher_;
    TextPlacement& placement_;
    DrawingState& drawing_;
    JobState& job_;
    const HeaderSlots& slots_;
};

} // namespace Pavo::Internal
