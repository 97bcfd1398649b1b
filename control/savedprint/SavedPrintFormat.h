#pragma once

#include "../recording/PrintItemRecord.h"

#include <cstddef>
#include <string_view>

namespace Pavo::Internal::savedprint {

// A saved print file is Windows-1252 text, one line per instruction, each
// line ended by CR LF and opened by a two-character code:
//
//   "21" alignment mode (one digit), then canvas X        positions, twips
//   "22" canvas Y, with a blank before it (a minus sign when negative) and
//        a blank after it
//   "23" font name                "24" font size, points
//   "25t"/"25f" bold              "26t"/"26f" underline
//   "27t"/"27f" italic            "29t"/"29f" strikethrough
//   "28" colour, a whole number, 0x00BBGGRR
//   "1 " / "2 "  text that stays on the line / ends it
//   "3 " / "4 "  text between two points: the text in 100 characters, then
//                start X, end X, start Y, end Y in 10 characters each and
//                the character-row direction (one digit)
//   "11" horizontal and vertical alignment digits, then the picture's path
//   "13" a character row: the character, its direction, 8 blanks, start and
//        end in 5 characters each
//   "15" / "16" / "17"  box / line / circle: alignment digit, then the 180
//                characters of the record's packed shape parameters
//   "93" a line end (read, never written)
//
// A saved item is written as "21", "22", the attribute lines "23" to "29"
// that changed, then its item line. Numbers use a point as decimal separator
// and read back to the same float. Lines with any other code are ignored.
namespace code {
inline constexpr std::string_view kAlignAndX = "21";
inline constexpr std::string_view kY = "22";
inline constexpr std::string_view kFontName = "23";
inline constexpr std::string_view kFontSize = "24";
inline constexpr std::string_view kBold = "25";
inline constexpr std::string_view kUnderline = "26";
inline constexpr std::string_view kItalic = "27";
inline constexpr std::string_view kColour = "28";
inline constexpr std::string_view kStrikethru = "29";
inline constexpr std::string_view kTextStay = "1 ";
inline constexpr std::string_view kTextEndLine = "2 ";
inline constexpr std::string_view kBoxedTextStay = "3 ";
inline constexpr std::string_view kBoxedTextEndLine = "4 ";
inline constexpr std::string_view kPicture = "11";
inline constexpr std::string_view kCharRow = "13";
inline constexpr std::string_view kBox = "15";
inline constexpr std::string_view kLine = "16";
inline constexpr std::string_view kCircle = "17";
inline constexpr std::string_view kLineEnd = "93";
} // namespace code

inline constexpr std::string_view kLineBreak = "\r\n";

// Positions inside an item line, counted from 0.
inline constexpr std::size_t kCodeLength = 2;
// "3 "/"4 ": the text, then the four number fields and the direction digit.
inline constexpr std::size_t kBoxedTextLength = 100;
inline constexpr std::size_t kBoxedFieldWidth = 10;
inline constexpr std::size_t kBoxedDirectionAt = kCodeLength + kBoxedTextLength + 4 * kBoxedFieldWidth;
// "13": the row's direction, start and end, from the character on.
inline constexpr std::size_t kRowStartAt = 10;
inline constexpr std::size_t kRowFieldWidth = 5;
// "11", "15" to "17": what follows the code and the alignment digit(s).
inline constexpr std::size_t kPicturePathAt = 4;
inline constexpr std::size_t kShapeParametersAt = 3;

// The longest line the format holds: a shape line, its code, the alignment
// digit and the record's whole 180-byte text field. A replay that meets a
// longer line ends there, as for a malformed line, so that a file of one
// huge line costs neither the memory nor the measuring time of that line.
inline constexpr std::size_t kLongestLine = kCodeLength + 1 + PrintItemRecord::kItemTextLength;
// A replay reads at most what a saved print of 32767 items of the longest
// lines holds (each item at most ten lines: "21", "22", the seven attribute
// lines and the item line), about 60 MB, or some 300,000 items of a typical
// report; it stops there, so that a file without end (a device, a sparse
// file of zeros) cannot hold the control for ever. Jobs are no longer
// limited to 32767 records, but this bound stays fixed.
inline constexpr std::size_t kMostItemsOfLongestLines = 32767;
inline constexpr std::size_t kMostLinesPerItem = 10;
inline constexpr std::size_t kMostBytes = kMostItemsOfLongestLines * kMostLinesPerItem * (kLongestLine + kLineBreak.size());

// One digit of a line, as its number; any other character counts as 0.
inline int digitAt(std::string_view line, std::size_t at)
{
    if (at >= line.size() || line[at] < '0' || line[at] > '9')
        return 0;
    return line[at] - '0';
}

} // namespace Pavo::Internal::savedprint
