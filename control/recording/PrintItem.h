#pragma once

#include "ItemKinds.h"
#include "ShapeParameters.h"

#include "../../platform/Picture.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Pavo::Internal {

// The marks a record carries besides its position and font.
struct ItemMarks {
    int16_t zoomMark = 0;              // 3 on the page-number line
    int16_t footerMark = 0;            // -1 for page number and footer texts
    // 1: the record's Y is measured up from the page-number line. 0 leaves
    // it to what the host set with fxProporional_CurrentY.
    int16_t fromNumberLine = 0;
    // The record gets NoCenter = 1: page centering neither moves nor
    // measures it.
    bool excludeFromCentering = false;
};

// The four 10-character number fields of a text between two points (start
// X, end X, start Y, end Y), 40 bytes, and the canvas Y the text is written
// at (none: where the canvas stands).
struct BoxedTextPoints {
    std::string fields = std::string(40, ' ');
    std::optional<float> startY;
};

// A picture laid out where the canvas stands: its top at `topY` (whole
// twips), with the vertical alignment the host gave.
struct PlacedPicture {
    std::shared_ptr<const Picture> picture;
    float topY = 0;
    int16_t alignV = 0;                // AlignPicVerticalType
};

// A row of one character from `start` to `end` (twips), drawn when the page
// is shown or printed.
struct CharRowParameters {
    float start = 0;
    float end = 0;
    int16_t direction = 0;             // 0 horizontal, 1 vertical
    int16_t placement = 0;             // WhereToPrintChars, the record's CharsKind
};

// One item a print method hands to the dispatcher: what it is, its text,
// how it is aligned, its marks, and the parameters its kind packs into the
// record. Made where the call is made, by one of the makers below.
struct PrintItem {
    Kind kind = Kind::NewLine;
    QString text;
    AlignMode alignment = AlignMode::None;
    ItemMarks marks;
    std::variant<std::monostate, BoxedTextPoints, PlacedPicture, CharRowParameters, ShapeParameters> parameters;

    // A line end: the canvas moves down a line and nothing is recorded.
    static PrintItem lineEnd() { return {}; }

    static PrintItem plainText(QString text, bool endLine, AlignMode alignment = AlignMode::None, ItemMarks marks = {})
    {
        PrintItem item;
        item.kind = endLine ? Kind::TextEndLine : Kind::TextStay;
        item.text = std::move(text);
        item.alignment = alignment;
        item.marks = marks;
        return item;
    }

    static PrintItem boxedText(QString text, bool endLine, BoxedTextPoints points)
    {
        PrintItem item;
        item.kind = endLine ? Kind::BoxedTextEndLine : Kind::BoxedTextStay;
        item.text = std::move(text);
        item.parameters = std::move(points);
        return item;
    }

    // `path` is recorded; the picture is painted and let go by the dispatch.
    static PrintItem picture(QString path, PlacedPicture picture, AlignMode alignment)
    {
        PrintItem item;
        item.kind = Kind::Picture;
        item.text = std::move(path);
        item.alignment = alignment;
        item.parameters = std::move(picture);
        return item;
    }

    // `character` is the row's one character.
    static PrintItem charRow(QString character, bool endLine, CharRowParameters row, ItemMarks marks = {})
    {
        PrintItem item;
        item.kind = endLine ? Kind::CharRowEndLine : Kind::CharRowStay;
        item.text = std::move(character);
        item.marks = marks;
        item.parameters = row;
        return item;
    }

    // `kind` is Box, Line or Circle. A shape has no text: right, centre and
    // left alignment move the canvas X as for an empty text.
    static PrintItem shape(Kind kind, ShapeParameters shape, AlignMode alignment)
    {
        PrintItem item;
        item.kind = kind;
        item.alignment = alignment;
        item.parameters = std::move(shape);
        return item;
    }
};

} // namespace Pavo::Internal
