#pragma once

#include <QRect>

#include <array>

namespace Pavo::Internal {

class ScreenService;

namespace window {

// A child's place in its container, twips: left, top, width, height.
struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const TwipRect&) const = default;
};

// One child of the window as the design places it.
struct DesignPlace {
    const char* name;
    TwipRect rect;
};

// The toolbar strip: docked to the top, 705 twips high; the buttons are 900
// wide at a pitch of 840, so that neighbours overlap by 60. In the order the
// strip is scaled to the screen.
inline constexpr double kToolbarHeight = 705;
inline constexpr std::array<DesignPlace, 13> kToolbarPlaces{{
    {"cmd_0", {0, 0, 900, 700}},
    {"cmd_1", {840, 0, 900, 700}},
    {"cmd_2", {1680, 0, 900, 700}},
    {"cmd_3", {2520, 0, 900, 700}},
    {"cmd_4", {3360, 0, 900, 700}},
    {"cmd_5", {4200, 0, 900, 700}},
    {"cmd_6", {5040, 0, 900, 700}},
    {"cmd_7", {5880, 0, 900, 700}},
    {"cboZoom", {6840, 0, 735, 315}},
    {"cboMoreOptions", {7560, 0, 2055, 315}},
    {"cboPage", {6840, 360, 2055, 315}},
    {"Image1", {8880, 360, 315, 330}},
    {"Image2", {9240, 360, 315, 330}},
}};

// The screen the toolbar strip was designed for.
inline constexpr double kDesignScreenWidth = 9600;
inline constexpr double kDesignScreenHeight = 7200;

// The preview area takes the control's height less this.
inline constexpr double kPreviewAreaHeightAllowance = 1430;
// The scroll bars keep this far from the preview area's right and bottom edges.
inline constexpr double kScrollBarInset = 50;
inline constexpr double kScrollBarThickness = 255;
// The least preview area a host's layout should leave: an inch of page
// above the horizontal bar.
inline constexpr double kMinimumPreviewHeight = 1440 + kScrollBarThickness + kScrollBarInset;
// The page canvas's design left inside the preview area; the start puts its top at 0.
inline constexpr double kPageCanvasLeft = 120;

// Direct children of the control other than the strip and the preview area.
inline constexpr std::array<DesignPlace, 6> kOverlayPlaces{{
    {"cmdShowDaf", {6240, 840, 2775, 600}},
    {"PIC", {4320, 840, 375, 375}},
    {"Pic1", {3840, 840, 375, 255}},
    {"Prg1", {720, 4320, 3585, 255}},
    {"cmdCancelPrinting", {2880, 3480, 1215, 735}},
    {"cboChangeBackcolor", {1440, 5520, 5655, 315}},
}};

// The dialog frames at their design places; the start centres the first
// three on the screen.
inline constexpr std::array<DesignPlace, 4> kFramePlaces{{
    {"fraZoomOptions", {6480, 1920, 2175, 2775}},
    {"fraMarginsSetup", {3600, 2280, 2535, 3135}},
    {"fraSearch", {840, 1560, 6555, 1785}},
    {"fraPrinter", {1680, 840, 1995, 360}},
}};

inline constexpr std::array<DesignPlace, 6> kZoomOptionsPlaces{{
    {"lblChangeZoom", {120, 360, 1935, 495}},
    {"chkZoomCurrentx", {120, 960, 1815, 255}},
    {"chkZoomWidth", {120, 1320, 1815, 255}},
    {"chkZoomHeight", {120, 1680, 1815, 255}},
    {"cmdOKZoomOptions", {120, 2280, 975, 375}},
    {"cmdCancelZoomOptions", {1200, 2280, 855, 375}},
}};

inline constexpr std::array<DesignPlace, 11> kMarginsPlaces{{
    {"lblLeftMargin", {240, 360, 1095, 255}},
    {"cboLeftMargin", {1440, 360, 855, 315}},
    {"lblRightMargin", {240, 840, 1170, 255}},
    {"cboRightMargin", {1440, 840, 855, 315}},
    {"lblTopMargin", {240, 1320, 1095, 195}},
    {"cboTopMargin", {1440, 1320, 855, 315}},
    {"lblBottomMargin", {240, 1800, 1200, 285}},
    {"cboBottomMargin", {1440, 1800, 855, 315}},
    {"chkDefaultMargins", {240, 2280, 2055, 285}},
    {"cmdOKMarginsSetup", {240, 2640, 975, 375}},
    {"cmdCancelMarginsSetup", {1440, 2640, 855, 375}},
}};

inline constexpr std::array<DesignPlace, 4> kSearchPlaces{{
    {"lblSearch", {120, 480, 2295, 975}},
    {"txtSearch", {2520, 480, 3855, 375}},
    {"cmdSearch", {3120, 1080, 1215, 375}},
    {"cmdCancelSearch", {4800, 1080, 1215, 375}},
}};

// The print settings frame when it is shown, and its children.
inline constexpr double kPrinterFrameWidth = 6675;
inline constexpr double kPrinterFrameHeight = 3840;
inline constexpr std::array<DesignPlace, 15> kPrinterPlaces{{
    {"lblPrinterName", {240, 360, 1455, 435}},
    {"cboDevicePrinter", {1800, 360, 4695, 315}},
    {"lblCopies", {240, 840, 1455, 435}},
    {"cboOTEK", {1800, 840, 975, 315}},
    {"cmdPrintSetup", {5040, 1200, 1335, 495}},
    {"lblQuality", {240, 1320, 1455, 435}},
    {"cboQuality", {1800, 1320, 2055, 315}},
    {"lblZoomPrinting", {240, 1800, 1455, 315}},
    {"cboZoomPrinting", {1800, 1800, 2055, 315}},
    {"lblFromPage", {240, 2400, 1905, 435}},
    {"cboBeginPage", {2280, 2400, 735, 315}},
    {"lblToPage", {3120, 2400, 1665, 435}},
    {"cboEndPage", {4920, 2400, 735, 315}},
    {"cmdOK", {1680, 3120, 1215, 375}},
    {"cmdCancel", {3840, 3120, 1215, 375}},
}};

// Width x r, then left x r; tops and heights stay.
TwipRect scaledHorizontally(const TwipRect& rect, double r);

// Left and top of a frame of the given size centred on the screen, twips.
TwipRect centeredOnScreen(double width, double height, const ScreenService& screen);

// The extent the window is laid out in, twips from the control's top left:
// the screen for a control that sizes itself to the screen at a job start,
// or the control's own size when its parent lays it out. The toolbar strip
// is scaled to its width, the preview area fills it below the strip, and
// the dialogs are centred in it.
struct WindowArea {
    double width = 0;
    double height = 0;
    bool givenByHost = false;
    bool operator==(const WindowArea&) const = default;
};
WindowArea screenArea(const ScreenService& screen);
WindowArea hostArea(double width, double height);

// What the preview area leaves of the area's height: on the screen the
// strip and room for the window's title bar and the task bar (1430 twips);
// in a host's layout, which has taken those off already, the strip alone.
double previewAllowance(const WindowArea& area);

// The places the start's formulas give in `area`, twips.
struct WindowPlaces {
    // r of the strip: the area's width / the strip's design width.
    double toolbarScale = 1;
    TwipRect toolbar;
    TwipRect previewArea;
    // Inside the preview area: the part above the horizontal bar the page is
    // seen through, and the two scroll bars.
    TwipRect pageViewport;
    TwipRect horizontalBar;
    TwipRect verticalBar;
};
WindowPlaces windowPlaces(const WindowArea& area);

// A frame of the given size centred in `area`.
TwipRect centeredIn(double width, double height, const WindowArea& area);

// Pixels at the screen's twips per pixel, each edge rounded to nearest.
QRect toPixels(const TwipRect& rect, const ScreenService& screen);
int toPixelsX(double twips, const ScreenService& screen);
int toPixelsY(double twips, const ScreenService& screen);

} // namespace window
} // namespace Pavo::Internal
