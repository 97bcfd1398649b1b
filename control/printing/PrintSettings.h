#pragma once

#include "../../platform/PrintTarget.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace Pavo::Internal {

struct JobState;

// What a print run prints: the range of shown page numbers, the copies, the
// quality, whether the preview's zoom applies, and whether text is forced
// black. Page numbers are as shown: the job's first page is
// firstPageNumber.
struct PrintSettings {
    int16_t copies = 1;
    PrintQuality quality;
    bool zoomDefined = false;
    bool monochrome = false;
    int16_t firstPageNumber = 1;
    int16_t fromPage = 1;
    int16_t toPage = 1;
    // The sheet and the printer's own options chosen in "Printer
    // Properties"; as the printer is set up when nothing was chosen.
    PrinterSetup setup;

    // The fixed values of printing without preview: every page of the job
    // once, at zoom 1 and the printer's own quality, the first page numbered
    // 1, and the to-page one past the last page, which takes the job up to
    // its last record. Text is black unless the printer prints colour
    // (colour mode 2).
    static PrintSettings withoutPreview(int lastPageIndex, int printerColourMode);

    // What the print settings dialog asks for at OK: the copies box's text
    // (already checked, see CopiesBox.h), the selected entries of the
    // quality and zoom printing lists (-1 for none), the texts of the
    // from-page and to-page lists, and the chosen printer's colour mode.
    static PrintSettings fromDialog(const QString& copiesText, int qualityEntry, int zoomPrintingEntry,
                                    const QString& fromPageText, const QString& toPageText, int printerColourMode,
                                    int16_t firstPageNumber);
};

// The entries of the from-page and to-page lists: the shown number of every
// page, with no leading zeros or separators.
QStringList pageEntries(int firstPageNumber, int lastPageIndex);

// Monochrome unless the printer's colour mode is 2 (colour).
inline bool monochromeFor(int colourMode) { return colourMode != 2; }

// Why a range cannot be printed, or nothing when it can: a from-page after
// the to-page, or a page the job does not have.
std::optional<QString> rangeProblem(const PrintSettings& settings, int lastPageIndex);

} // namespace Pavo::Internal
