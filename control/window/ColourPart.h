#pragma once

#include <array>
#include <cstddef>

namespace Pavo::Internal::window {

// The parts of the preview a colour is picked for, by the code the colour
// target list gives each: the toolbar buttons' faces in their toolbar order,
// the print settings frame with its labels, the zoom, More Options and page
// lists' faces and texts, and the preview area.
enum class ColourPart {
    CloseButton = 0,
    PrintButton = 1,
    FirstButton = 2,
    PreviousButton = 3,
    NextButton = 4,
    LastButton = 5,
    SearchButton = 6,
    ContinueSearchButton = 7,
    PrinterFrame = 8,
    ZoomListFace = 9,
    ZoomListText = 10,
    MoreOptionsFace = 11,
    MoreOptionsText = 12,
    PageListFace = 13,
    PageListText = 14,
    PreviewArea = 100,
};

// Every part, in the order a job start colours them.
inline constexpr std::array<ColourPart, 16> kColourParts{
    ColourPart::PreviewArea,     ColourPart::CloseButton,     ColourPart::PrintButton,
    ColourPart::FirstButton,     ColourPart::PreviousButton,  ColourPart::NextButton,
    ColourPart::LastButton,      ColourPart::SearchButton,    ColourPart::ContinueSearchButton,
    ColourPart::PrinterFrame,    ColourPart::ZoomListFace,    ColourPart::ZoomListText,
    ColourPart::MoreOptionsFace, ColourPart::MoreOptionsText, ColourPart::PageListFace,
    ColourPart::PageListText};

// The entry of the definitions record's PartColours that holds the part's
// colour: the preview area's first, then the eight buttons', the frame's,
// and, after five entries no part uses, the six lists'.
constexpr std::size_t partColourEntry(ColourPart part)
{
    const auto code = static_cast<std::size_t>(part);
    if (part == ColourPart::PreviewArea)
        return 0;
    if (part <= ColourPart::PrinterFrame)
        return code + 1;
    return code + 6;
}

} // namespace Pavo::Internal::window
