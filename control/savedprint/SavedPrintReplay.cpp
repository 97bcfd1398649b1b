/*
 * Feeds a saved print back into the job as print calls. replay pulls lines from a LineReader and
 * hands them to line(), which chooses by the two-character code: position and attribute lines go
 * straight to a setter, item lines to a helper that cuts out the fields and makes the print call.
 * Two things last from line to line, the alignment digit of the latest "21" and whether a colour
 * has been set. Lines must therefore come in file order, with position and attributes ahead of
 * their item.
 */
#include "SavedPrintReplay.h"

#include "LineReader.h"
#include "PrintCalls.h"
#include "SavedPrintFormat.h"

#include "../recording/NumberField.h"
#include "../recording/PackedParameters.h"
#include "../recording/PrintItemRecord.h"
#include "../recording/Windows1252.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Pavo::Internal::savedprint {

namespace {

// substr throws std::out_of_range for a start past the end, so a line that is too short gives an
// empty field here instead of ending the replay.
std::string_view from(std::string_view line, std::size_t at)
{
    return at < line.size() ? line.substr(at) : std::string_view();
}

// A field cut off by the end of the line comes back shorter: width 10 at position 132 of a
// 137-character line gives 5 characters.
std::string_view part(std::string_view line, std::size_t at, std::size_t width)
{
    return from(line, at).substr(0, width);
}

float floatNumber(std::string_view text)
{
    const double value = readNumberField(text);
    // The test is negated so that NaN, which fails every comparison, throws as well. The check
    // must precede the cast, because converting a double beyond the float range is undefined.
    if (!(std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
        throw std::overflow_error("a number of the saved print file does not fit a float");
    return static_cast<float>(value);
}

int32_t wholeNumber(std::string_view text)
{
    // Rounding comes before the range check, so 2147483647.4 still fits while 2147483647.5 becomes
    // 2147483648 and throws. In the default rounding mode halves go to the even number, 2.5 to 2.
    const double value = std::nearbyint(readNumberField(text));
    if (!(value >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
          value <= static_cast<double>(std::numeric_limits<int32_t>::max())))
        throw std::overflow_error("a number of the saved print file does not fit 32 bits");
    return static_cast<int32_t>(value);
}

// Where a shape's inner text starts in its packed parameters (position 93).
constexpr std::size_t kInnerTextAt = 92;

// Looks at the last character only: "25t" is on, while "25f", a bare "25" or a "t" with a blank
// after it is off.
bool switchedOn(std::string_view line) { return !line.empty() && line.back() == 't'; }

// Text and boxed text each have a pair of kinds; the caller names the one of its pair that ends
// the line.
Pavo::AfterPrintType entrOf(int16_t kind, Kind endsLine)
{
    return kind == static_cast<int16_t>(endsLine) ? Pavo::A2_JumpToNextLine : Pavo::A1_StayWhereYouAre;
}

} // namespace

SavedPrintReplay::SavedPrintReplay(PrintCalls& calls) : calls_(calls) {}

SavedPrintReplay::End SavedPrintReplay::replay(QIODevice& in)
{
    LineReader lines(in, kLongestLine, kMostBytes);
    std::string line;
    try {
        // The local string hides the method of the same name, hence this->. The method sees only a
        // view of this string, which the next read overwrites, so it must not keep that view.
        while (lines.next(line))
            this->line(line);
    } catch (const std::exception&) {
        return End::Failed;
    }
    // next returns false both at the end of the input and on a read error; only failed() tells
    // them apart.
    return lines.failed() ? End::Failed : End::EndOfFile;
}

void SavedPrintReplay::line(std::string_view line)
{
    // A start of 0 is valid even for an empty line. Lines of fewer than two characters match none
    // of the codes and are passed over.
    const std::string_view c = line.substr(0, kCodeLength);
    if (c == code::kLineEnd) {
        calls_.JumpToNextLine();
    } else if (c == code::kAlignAndX) {
        // "2121440" sets alignment 2 and X 1440. The digit can only be stored here, since the text
        // it applies to comes some lines later.
        alignMode_ = digitAt(line, kCodeLength);
        calls_.setCanvasX(floatNumber(from(line, kCodeLength + 1)));
    } else if (c == code::kY) {
        calls_.setCanvasY(floatNumber(from(line, kCodeLength)));
    } else if (c == code::kFontName) {
        calls_.setFontName(fromWindows1252(from(line, kCodeLength)));
    } else if (c == code::kFontSize) {
        calls_.setCanvasFontSize(floatNumber(from(line, kCodeLength)));
    } else if (c == code::kColour) {
        calls_.setCanvasColour(wholeNumber(from(line, kCodeLength)));
        colourGiven_ = true;
    } else if (c == code::kBold) {
        calls_.setCanvasBold(switchedOn(line));
    } else if (c == code::kUnderline) {
        calls_.setCanvasUnderline(switchedOn(line));
    } else if (c == code::kItalic) {
        calls_.setCanvasItalic(switchedOn(line));
    } else if (c == code::kStrikethru) {
        calls_.setCanvasStrikethru(switchedOn(line));
    } else if (c == code::kTextStay) {
        text(static_cast<int16_t>(Kind::TextStay), from(line, kCodeLength));
    } else if (c == code::kTextEndLine) {
        text(static_cast<int16_t>(Kind::TextEndLine), from(line, kCodeLength));
    } else if (c == code::kBoxedTextStay) {
        boxedText(static_cast<int16_t>(Kind::BoxedTextStay), line);
    } else if (c == code::kBoxedTextEndLine) {
        boxedText(static_cast<int16_t>(Kind::BoxedTextEndLine), line);
    } else if (c == code::kPicture) {
        picture(line);
    } else if (c == code::kCharRow) {
        // The code is cut off first, so the offsets inside charRow count from the character
        // itself.
        charRow(from(line, kCodeLength));
    } else if (c == code::kBox || c == code::kLine || c == code::kCircle) {
        shape(c, line);
    }
}

void SavedPrintReplay::beforeItem()
{
    // Black is set at most once, at the first item, and only if no "28" came before it; later
    // items keep the colour then in force.
    if (!colourGiven_) {
        calls_.setCanvasColour(0);
        colourGiven_ = true;
    }
}

void SavedPrintReplay::text(int16_t kind, std::string_view bytes)
{
    beforeItem();
    const QString text = fromWindows1252(bytes);
    const Pavo::AfterPrintType entr = entrOf(kind, Kind::TextEndLine);
    const int align = alignMode_;
    // Cleared before the print call, so a following text without its own "21" starts from 0, even
    // if this call throws.
    alignMode_ = 0;
    // The alignment "21" gave the item is the one its method sets.
    switch (static_cast<AlignMode>(align)) {
    case AlignMode::Right: calls_.RightIT(text, entr); break;
    case AlignMode::Centre: calls_.centerIT(text, entr); break;
    case AlignMode::Left: calls_.LeftIT(text, entr); break;
    case AlignMode::MixedLanguageCenter:
        // centerMixedLanguages takes no argument for what follows the text, so the line end needs
        // a call of its own.
        calls_.centerMixedLanguages(text);
        if (entr == Pavo::A2_JumpToNextLine)
            calls_.JumpToNextLine();
        break;
    case AlignMode::NoMovement: calls_.printTextInPlace(text, entr); break;
    default: calls_.printText(text, entr); break;
    }
}

void SavedPrintReplay::boxedText(int16_t kind, std::string_view line)
{
    beforeItem();
    // The alignment is dropped though this item does not use it; otherwise it would pass to the
    // next text.
    alignMode_ = 0;
    std::size_t at = kCodeLength;
    const QString text = fromWindows1252(part(line, at, kBoxedTextLength));
    at += kBoxedTextLength;
    float fields[4];
    // The fields start at 102, 112, 122 and 132, in the order start X, end X, start Y, end Y; the
    // direction digit follows at 142.
    for (float& field : fields) {
        field = floatNumber(part(line, at, kBoxedFieldWidth));
        at += kBoxedFieldWidth;
    }
    // SpecialCenter has no parameter for the direction, so it must be set beforehand.
    calls_.setCharRowDirection(static_cast<int16_t>(digitAt(line, kBoxedDirectionAt)));
    calls_.SpecialCenter(fields[0], fields[1], text, entrOf(kind, Kind::BoxedTextEndLine), fields[2], fields[3]);
}

void SavedPrintReplay::picture(std::string_view line)
{
    beforeItem();
    alignMode_ = 0;
    // "1121logo.bmp" gives horizontal 2, vertical 1 and the path "logo.bmp".
    calls_.printPicture(fromWindows1252(from(line, kPicturePathAt)),
                        static_cast<Pavo::AlignPicHorizontalType>(digitAt(line, kCodeLength)),
                        static_cast<Pavo::AlignPicVerticalType>(digitAt(line, kCodeLength + 1)));
}

void SavedPrintReplay::charRow(std::string_view text)
{
    // A row without its character records nothing.
    if (text.empty())
        return;
    beforeItem();
    alignMode_ = 0;
    const float start = floatNumber(part(text, kRowStartAt, kRowFieldWidth));
    const float end = floatNumber(part(text, kRowStartAt + kRowFieldWidth, kRowFieldWidth));
    // The cast through unsigned char keeps bytes above 127 positive where char is signed: 0xE9
    // goes out as 233, not -23.
    calls_.fxPrintingChars(start, end, static_cast<int16_t>(static_cast<unsigned char>(text.front())),
                           static_cast<Pavo::DirectionOfPrintCharsType>(digitAt(text, 1)), Pavo::A1_StayWhereYouAre,
                           Pavo::K0_StartAndEndPointAsDefined);
}

void SavedPrintReplay::shape(std::string_view lineCode, std::string_view line)
{
    // Skips the code and the alignment digit, so positions in packedText are those of the record's
    // own packed field.
    const std::string_view packedText = from(line, kShapeParametersAt);
    ShapeParameters s = packed::readShape(packedText);
    // The inner text as packed, only the blanks after it dropped, so that a
    // text that starts with blanks is recorded again as it was.
    s.innerText = fromWindows1252(withoutPadding(part(packedText, kInnerTextAt, packed::kInnerTextLength)));
    beforeItem();
    alignMode_ = 0;
    if (lineCode == code::kBox)
        calls_.printBox(s);
    else if (lineCode == code::kLine)
        calls_.printLine(s);
    else
        calls_.printCircle(s);
}

} // namespace Pavo::Internal::savedprint
