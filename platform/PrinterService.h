#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace Pavo::Internal {

// The page of the current printer, twips. The page is the whole sheet; the
// printable area is what a surface on it can reach.
struct PrinterPageMetrics {
    float pageWidth = 0;
    float pageHeight = 0;
    float printableWidth = 0;
    float printableHeight = 0;
    float twipsPerPixelX = 1;
    float twipsPerPixelY = 1;
    int resolutionDpi = 1440;
    int colourMode = 2; // 2 colour, 1 monochrome
};

// The installed printers, listed by device name in a stable order.
class PrinterService {
public:
    virtual ~PrinterService() = default;
    virtual std::vector<QString> printerNames() const = 0;
    // The current (at first the system's default) printer; empty when none.
    virtual QString currentPrinter() const = 0;
    // Makes an installed printer current; false for a name not installed.
    virtual bool setCurrentPrinter(const QString& name) = 0;
    // The current printer's page; nothing when there is no printer or it
    // cannot be read.
    virtual std::optional<PrinterPageMetrics> currentPageMetrics() const = 0;
};

// The page a job is laid out on: taken from the current printer, or fixed
// values when there is no printer to ask (or it is the fax driver, whose page
// is no paper page).
struct JobPageSetup {
    float canvasWidth = 0;
    float canvasHeight = 0;
    float logicalWidth = 0;
    float logicalHeight = 0;
    // The height the page-number line is measured up from.
    float pageHeight = 0;
    // The printer's printable width; nothing when the fallback page is used.
    std::optional<float> printerLogicalWidth;
};

inline constexpr float kFallbackPageHeight = 16848;
inline constexpr float kFallbackCanvasWidth = 11909;
inline constexpr float kFallbackCanvasHeight = 17259;
inline constexpr float kFallbackLogicalWidth = 11150;
inline constexpr float kFallbackLogicalHeight = 16171;
// A canvas is this much taller than the printer page, so that the
// page-number block below the printable area still fits on it.
inline constexpr float kCanvasExtraHeight = 425;

// The fixed page used when there is no printer to ask.
JobPageSetup fallbackJobPageSetup();
JobPageSetup jobPageSetup(const PrinterService& printers);

} // namespace Pavo::Internal
