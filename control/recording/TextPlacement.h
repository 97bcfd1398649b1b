#pragma once

#include "PrintItem.h"

#include <QString>

#include <cstdint>

namespace Pavo::Internal {

class Dispatcher;
struct PageGeometry;

// Texts placed on the line for the host: centred between the margins,
// against the left or right margin, centred between two points, or starting
// a mixed-language run that the renderer centres. All measuring is the
// dispatcher's.
//
// `endLine` is the host's AfterPrintType: 2 ends the line, any other value
// keeps it. `marks` go into the record as they are.
class TextPlacement {
public:
    TextPlacement(Dispatcher& dispatcher, const PageGeometry& geometry);

    void centerIT(const QString& text, int endLine, ItemMarks marks = {});
    // Starts at the left margin, whatever the current X.
    void leftIT(const QString& text, int endLine, ItemMarks marks = {});
    // The visible characters end at the right margin; trailing blanks do not count.
    void rightIT(const QString& text, int endLine, ItemMarks marks = {});
    void centerMixedLanguages(const QString& text);
    // Centred between two points when the page is drawn; a blank text
    // records nothing and leaves the canvas Y as it was.
    void specialCenter(float startX, float endX, const QString& text, int endLine, float startY, float endY);

private:
    void dispatch(const QString& text, int endLine, AlignMode alignment, ItemMarks marks = {});

    Dispatcher& dispatcher_;
    const PageGeometry& geometry_;
};

} // namespace Pavo::Internal
