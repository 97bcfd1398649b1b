/*
 * Turns recorded print items into the lines of a saved print file. For each record linesFor builds
 * the item line first and returns nothing if the record is not saved; otherwise it puts the
 * position lines and the attribute lines in front. The attribute values last written are kept in
 * the writer, so the records of one file must pass through one instance in file order, and a new
 * file needs a new writer. writeSavedPrint does this for a whole job and leaves out records whose
 * values overflow.
 */
#include "SavedPrintWriter.h"

#include "SavedPrintFormat.h"

#include "../recording/JobFiles.h"
#include "../recording/NumberField.h"
#include "../recording/PackedParameters.h"
#include "../recording/ShapeZoom.h"
#include "../recording/Windows1252.h"

#include <PavoPP1LTR/PavoError.h>

#include <QIODevice>

namespace Pavo::Internal::savedprint {

namespace {

// The zoom mark of the page-number line's items.
constexpr int16_t kNumberLineZoomMark = 3;

// A value kept in one digit of a line; none of the record's modes needs more.
char digit(int value) { return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : '0'; }

float zoomed(float value, double zoom) { return static_cast<float>(value * zoom); }

// "25" with true gives "25t"; the replay looks for the "t" at the very end of the line, so nothing
// may follow it.
std::string flag(std::string_view code, bool on) { return std::string(code) + (on ? 't' : 'f'); }

std::string boxedTextLine(const PrintItemRecord& r, const SavedPrintWriter::Settings& s)
{
    const packed::BoxedText b = packed::readBoxedText(r.itemText);
    float x1 = b.x1;
    float x2 = b.x2;
    float y1 = zoomed(b.y1, s.zoom);
    float y2 = zoomed(b.y2, s.zoom);
    // The Xs follow the zoom only when this option is on, while the Ys above follow it regardless.
    if (s.zoomCurrentX) {
        x1 = zoomed(x1, s.zoom);
        x2 = zoomed(x2, s.zoom);
    }
    // The Ys follow the zoom twice, as the print run places such a text.
    if (r.zoomMark != 1 && r.zoomMark != kNumberLineZoomMark) {
        // At zoom 1.5 a recorded Y of 1000 is 1500 after the first step and 2250 after this one.
        y1 = zoomed(y1, s.zoom);
        y2 = zoomed(y2, s.zoom);
    }
    // The text has to fill exactly 100 characters, because the replay finds the number fields
    // after it by position alone.
    std::string text = fitText(std::string_view(r.itemText).substr(0, kBoxedTextLength), kBoxedTextLength);
    text += numberField(x1, kBoxedFieldWidth) + numberField(x2, kBoxedFieldWidth) + numberField(y1, kBoxedFieldWidth) +
            numberField(y2, kBoxedFieldWidth);
    text += digit(s.charRowDirection);
    return std::string(withoutPadding(text));
}

std::string charRowLine(const PrintItemRecord& r)
{
    // The zoom is not applied here: start and end go out as recorded.
    const packed::CharRow row = packed::readCharRow(r.itemText);
    return std::string(withoutPadding(packed::writeCharRow(row.character, row.direction, row.start, row.end)));
}

// The item line after its code; empty for a kind that is not saved.
std::optional<std::string> itemLine(const PrintItemRecord& r, const SavedPrintWriter::Settings& s)
{
    switch (static_cast<Kind>(r.kind)) {
    case Kind::TextStay:
        return std::string(code::kTextStay) + std::string(withoutPadding(r.itemText));
    case Kind::TextEndLine:
        return std::string(code::kTextEndLine) + std::string(withoutPadding(r.itemText));
    case Kind::BoxedTextStay:
        return std::string(code::kBoxedTextStay) + boxedTextLine(r, s);
    case Kind::BoxedTextEndLine:
        return std::string(code::kBoxedTextEndLine) + boxedTextLine(r, s);
    case Kind::Picture:
        return std::string(code::kPicture) + digit(r.alignH) + digit(r.alignV) +
               trimmedField(std::string_view(r.itemText).substr(0, packed::kPathLength));
    case Kind::CharRowStay:
        return std::string(code::kCharRow) + charRowLine(r);
    case Kind::Box:
        return std::string(code::kBox) + digit(r.alignH) + r.itemText;
    case Kind::Line:
        // At zoom 1 the packed characters are copied untouched, which spares the points a trip
        // through numbers and back. Boxes and circles are copied this way at every zoom.
        if (s.zoom != 1.0)
            return std::string(code::kLine) + digit(r.alignH) +
                   packed::writeShape(zoomedShape(packed::readShape(r.itemText), s.zoom, s.zoomCurrentX));
        return std::string(code::kLine) + digit(r.alignH) + r.itemText;
    case Kind::Circle:
        return std::string(code::kCircle) + digit(r.alignH) + r.itemText;
    case Kind::NewLine:
    case Kind::CharRowEndLine:
        break;
    }
    // Reached by the two kinds listed last and by a kind number that matches no case.
    return std::nullopt;
}

// A CR LF inside an item's text would end its line early and make the rest
// of the text read as a line of its own: its CR is written as a blank.
std::string keptOnOneLine(std::string text)
{
    // "a", CR, LF, "b" becomes "a", blank, LF, "b". The length stays the same, so fields found by
    // position do not move.
    for (std::size_t at = text.find(kLineBreak); at != std::string::npos; at = text.find(kLineBreak, at + 1))
        text[at] = ' ';
    return text;
}

void append(std::string& out, std::string line)
{
    out += line;
    out += kLineBreak;
}

} // namespace

SavedPrintWriter::SavedPrintWriter(const Settings& settings) : settings_(settings) {}

std::string SavedPrintWriter::linesFor(const PrintItemRecord& r)
{
    if (r.footerMark != 0 || r.zoomMark == kNumberLineZoomMark)
        return {};
    // Built before any line is added or any last value changed. If it throws or gives nothing, the
    // writer's memory still matches the file; otherwise the next record could leave out an
    // attribute line that was never written.
    const std::optional<std::string> item = itemLine(r, settings_);
    if (!item)
        return {};

    std::string out;
    append(out, std::string(code::kAlignAndX) + digit(r.alignH) + numberText(zoomed(r.curX, settings_.zoom)));
    // An item kept relative to the page-number line is written where it
    // stands on the page: the file has no way to say "above the line".
    const float y = zoomed(r.fromNumberLine == 1 ? settings_.pageNumberLineY - r.curY : r.curY, settings_.zoom);
    // The blank takes the place of the sign: 300 gives "22 300 " and -300 gives "22-300 ". With
    // the number line at 15000, an item kept 600 above it stands at 14400 before the zoom.
    append(out, std::string(code::kY) + (y < 0 ? "" : " ") + numberText(y) + " ");

    const std::string fontName = trimmedField(r.fontName);
    // The optional starts without a value and so differs from any name, even an empty one: the
    // first saved record always writes this line. Bold, italic and strikethrough work the same
    // way.
    if (fontName != lastFontName_) {
        append(out, std::string(code::kFontName) + fontName);
        lastFontName_ = fontName;
    }
    // Compares the recorded sizes, not the zoomed ones; the zoom is fixed for the writer, so equal
    // sizes also give equal lines.
    if (r.fontSize != lastFontSize_) {
        append(out, std::string(code::kFontSize) + numberText(zoomed(r.fontSize, settings_.zoom)));
        lastFontSize_ = r.fontSize;
    }
    if (r.fontBold != lastBold_) {
        append(out, flag(code::kBold, r.fontBold));
        lastBold_ = r.fontBold;
    }
    append(out, flag(code::kUnderline, r.fontUnderline));
    if (r.fontItalic != lastItalic_) {
        append(out, flag(code::kItalic, r.fontItalic));
        lastItalic_ = r.fontItalic;
    }
    // Starts at 0, so black items at the head of a file get no colour line; the replay's
    // beforeItem supplies the black. The number is decimal: pure red, 0x000000FF, is written as
    // "28255".
    if (r.foreColor != lastColour_) {
        append(out, std::string(code::kColour) + std::to_string(r.foreColor));
        lastColour_ = r.foreColor;
    }
    if (r.fontStrikethru != lastStrikethru_) {
        append(out, flag(code::kStrikethru, r.fontStrikethru));
        lastStrikethru_ = r.fontStrikethru;
    }
    append(out, keptOnOneLine(*item));
    return out;
}

bool writeSavedPrint(JobFiles& files, QIODevice& out, const SavedPrintWriter::Settings& settings)
{
    SavedPrintWriter writer(settings);
    const RecordNumber count = files.itemCount();
    // Record numbers start at 1, so the count itself is the last valid one.
    for (RecordNumber n = 1; n <= count; ++n) {
        std::string lines;
        try {
            lines = writer.linesFor(files.read(n));
        } catch (const PavoError& e) {
            // Only an overflow costs just the one record; any other error, such as a failed read,
            // goes on to the caller.
            if (e.number() != PavoError::Overflow)
                throw;
            continue;
        }
        // A write that takes only part of the bytes counts as refused too, and the loop stops
        // there, possibly in the middle of a line.
        if (!lines.empty() &&
            out.write(lines.data(), static_cast<qint64>(lines.size())) != static_cast<qint64>(lines.size()))
            return false;
    }
    return true;
}

} // namespace Pavo::Internal::savedprint
