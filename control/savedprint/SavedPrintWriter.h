#pragma once

#include "../recording/PrintItemRecord.h"

#include <cstdint>
#include <optional>
#include <string>

class QIODevice;

namespace Pavo::Internal {
class JobFiles;
}

namespace Pavo::Internal::savedprint {

// Turns the records of a job into the lines of a saved print file.
//
// Not saved: page numbers and footers (FooterMark not 0), the rest of the
// page-number line (the row above the page number, ZoomMark 3), character
// rows that end their line (kind 14) and their line end, and anything else
// that is no item. The job that replays the file makes its own page ends.
class SavedPrintWriter {
public:
    struct Settings {
        // The preview's zoom factor when the file is written; positions,
        // font sizes and the points of lines and boxed texts are multiplied
        // by it.
        double zoom = 1.0;
        // The zoom option that lets the X of boxed texts (and of lines)
        // follow the zoom.
        bool zoomCurrentX = true;
        // The control's character-row direction, written after the points of
        // boxed texts (0 horizontal, 1 vertical).
        int16_t charRowDirection = 0;
        // PageNumberLineY of the job, twips: items recorded relative to the
        // page-number line are written at the page Y they stand at.
        float pageNumberLineY = 0;
    };

    explicit SavedPrintWriter(const Settings& settings);

    // The lines of one record, each ended by CR LF, in Windows-1252; empty
    // for a record that is not saved. Attribute lines are written only when
    // they differ from what the lines before set (underline always).
    // Throws PavoError (overflow) for packed parameters that do not fit
    // their members; nothing is written for the record then.
    std::string linesFor(const PrintItemRecord& record);

private:
    Settings settings_;
    std::optional<std::string> lastFontName_;
    float lastFontSize_ = 0;
    std::optional<bool> lastBold_;
    std::optional<bool> lastItalic_;
    std::optional<bool> lastStrikethru_;
    int32_t lastColour_ = 0;
};

// Writes records 1 to the item count of the job item file (its length / 263)
// to `out`. A record whose packed parameters cannot be read is left out.
// Returns false when `out` refused a line; what was written stays. Throws
// PavoError when the job item file cannot be read.
bool writeSavedPrint(JobFiles& files, QIODevice& out, const SavedPrintWriter::Settings& settings);

} // namespace Pavo::Internal::savedprint
