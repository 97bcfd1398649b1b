#pragma once

#include "ColourPart.h"

#include <array>
#include <optional>

namespace Pavo::Internal::window {

// The texts every job start gives the preview (the toolbar buttons' captions
// excepted: those are set once, when the window is made, and survive starts).

inline constexpr std::array<const char*, 8> kButtonCaptions{
    "Close", "Print", "First F5", "Prev. F6", "Next F7", "Last F8", "Search F3", "Continue Search F3"};

// (object name, default text) of every single-target caption a start restores.
struct DefaultText {
    const char* name;
    const char* text;
};

inline constexpr std::array<DefaultText, 29> kStartCaptions{{
    {"fraPrinter", "Printing Parameters"},
    {"lblPrinterName", "Printer Name"},
    {"lblCopies", "Copies"},
    {"lblQuality", "Quality"},
    {"lblZoomPrinting", "Zoom"},
    {"lblFromPage", "From Page"},
    {"lblToPage", "To Page"},
    {"cmdPrintSetup", "Printer Properties"},
    {"cmdOK", "OK"},
    {"cmdCancel", "Cancel"},
    {"fraSearch", "Finding text at the preview"},
    {"lblSearch", "Please write the text for searching - case-sensitive"},
    {"cmdSearch", "Search"},
    {"cmdCancelSearch", "Cancel"},
    {"chkDefaultMargins", "Set the Defaults"},
    {"cmdOKMarginsSetup", "OK"},
    {"cmdOKZoomOptions", "OK"},
    {"cmdCancelMarginsSetup", "Cancel"},
    {"cmdCancelZoomOptions", "Cancel"},
    {"fraMarginsSetup", "Margins Setup (cm)"},
    {"lblLeftMargin", "Left"},
    {"lblRightMargin", "Right"},
    {"lblTopMargin", "Top"},
    {"lblBottomMargin", "Bottom"},
    {"fraZoomOptions", "Zoom Options"},
    {"lblChangeZoom", "Change Proportionaly the following:"},
    {"chkZoomCurrentx", "currentX"},
    {"chkZoomHeight", "Height area"},
    {"chkZoomWidth", "Width area"},
}};

// The toolbar buttons "cmd_0" to "cmd_7", by their index.
enum class ToolbarButton { Close, Print, First, Previous, Next, Last, Search, ContinueSearch };

// The More Options list's entries, by their index.
enum class MoreOption { Caption, MarginsSetup, ZoomOptions, CenterThisPage, CenterAllPages, ChangeBackcolor };

inline constexpr std::array<const char*, 6> kMoreOptionsEntries{
    "More Options", "Margins Setup", "Zoom Options", "Center this page", "Center all pages", "Change Backcolor"};

inline constexpr std::array<const char*, 12> kQualityEntries{
    "Draft",   "Low Resolution", "Medium Resolution", "High Resolution", "Dpi 300",  "Dpi 600",
    "Dpi 900", "Dpi 1200",       "Dpi 1500",          "Dpi 1800",        "Dpi 2100", "Dpi 2400"};
inline constexpr std::array<const char*, 2> kZoomPrintingEntries{"Ignore", "Zoom Defined"};

// The colour target list: its texts and, for each entry, the part whose
// colour is picked (entry 0 hides the list and has none).
struct ColourTarget {
    const char* text;
    std::optional<ColourPart> part;
};
inline constexpr std::array<ColourTarget, 17> kColourTargets{{
    {"Please choose one option for changing BackColor/ForeColor", std::nullopt},
    {"Preview BackColor", ColourPart::PreviewArea},
    {"Close button BackColor", ColourPart::CloseButton},
    {"Print button BackColor", ColourPart::PrintButton},
    {"First button BackColor", ColourPart::FirstButton},
    {"Previous button BackColor", ColourPart::PreviousButton},
    {"Next button BackColor", ColourPart::NextButton},
    {"Last button BackColor", ColourPart::LastButton},
    {"Search button BackColor", ColourPart::SearchButton},
    {"Continue Search button BackColor", ColourPart::ContinueSearchButton},
    {"Printing frame Backcolor", ColourPart::PrinterFrame},
    {"Preview zoom percent BackColor", ColourPart::ZoomListFace},
    {"Preview zoom percent ForeColor", ColourPart::ZoomListText},
    {"More options BackColor", ColourPart::MoreOptionsFace},
    {"More options ForeColor", ColourPart::MoreOptionsText},
    {"Preview page number BackColor", ColourPart::PageListFace},
    {"Preview page number ForeColor", ColourPart::PageListText},
}};

// The labels of the print settings frame, coloured with it.
inline constexpr std::array<const char*, 6> kPrinterFrameLabels{"lblPrinterName", "lblCopies",   "lblQuality",
                                                                "lblZoomPrinting", "lblFromPage", "lblToPage"};

} // namespace Pavo::Internal::window
