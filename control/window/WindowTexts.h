#pragma once

#include <array>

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
enum class MoreOption { Caption, MarginsSetup, ZoomOptions, CentreThisPage, CentreAllPages, ChangeBackcolor };

inline constexpr std::array<const char*, 6> kMoreOptionsEntries{
    "More Options", "Margins Setup", "Zoom Options", "Center this page", "Center all pages", "Change Backcolor"};

inline constexpr std::array<const char*, 12> kQualityEntries{
    "Draft",   "Low Resolution", "Medium Resolution", "High Resolution", "Dpi 300",  "Dpi 600",
    "Dpi 900", "Dpi 1200",       "Dpi 1500",          "Dpi 1800",        "Dpi 2100", "Dpi 2400"};
inline constexpr std::array<const char*, 2> kZoomPrintingEntries{"Ignore", "Zoom Defined"};

// The colour target list: its texts and, for each entry, the colour code
// PickPartColour takes (entry 0 hides the list and has none).
struct ColourTarget {
    const char* text;
    int code;
};
inline constexpr int kNoColourCode = -1;
inline constexpr std::array<ColourTarget, 17> kColourTargets{{
    {"Please choose one option for changing BackColor/ForeColor", kNoColourCode},
    {"Preview BackColor", 100},
    {"Close button BackColor", 0},
    {"Print button BackColor", 1},
    {"First button BackColor", 2},
    {"Previous button BackColor", 3},
    {"Next button BackColor", 4},
    {"Last button BackColor", 5},
    {"Search button BackColor", 6},
    {"Continue Search button BackColor", 7},
    {"Printing frame Backcolor", 8},
    {"Preview zoom percent BackColor", 9},
    {"Preview zoom percent ForeColor", 10},
    {"More options BackColor", 11},
    {"More options ForeColor", 12},
    {"Preview page number BackColor", 13},
    {"Preview page number ForeColor", 14},
}};

// The labels of the print settings frame, coloured with it.
inline constexpr std::array<const char*, 6> kPrinterFrameLabels{"lblPrinterName", "lblCopies",   "lblQuality",
                                                                "lblZoomPrinting", "lblFromPage", "lblToPage"};

} // namespace Pavo::Internal::window
