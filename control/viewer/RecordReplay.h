#pragma once

#include "Extents.h"
#include "RecordRange.h"
#include "ReplaySettings.h"

#include "../recording/PrintItemRecord.h"

#include <QString>

#include <functional>
#include <string>

namespace Pavo::Internal {

class JobFiles;
class PictureLoader;
class Surface;
struct PageGeometry;

// Where the last text drawn began and ended, X on the replay's surface.
// Continued texts and character rows placed "as the last row" start from
// it; it carries over from one replay to the next.
struct LastText {
    float startX = 0;
    float endX = 0;

    bool operator==(const LastText&) const = default;
};

// What the free-standing items of a replay under preview rules reached: the
// smallest and largest X on the surface (started from the surface's width),
// the same started from the printer's width, and their unzoomed X.
struct ReplayExtents {
    Extents canvas;
    Extents printer;
    Extents unscaled;
};

// Replays recorded items onto a surface: the one set of drawing rules for
// every kind of item, for the preview page and for paper alike.
//
// Nothing is laid out afresh: each record is drawn with its position and
// font size multiplied by the zoom factor z plus its centering shift; only
// what depends on the surface's width is placed again (right, centred and
// mixed-language lines, texts between two points, character rows, pictures
// and shapes by their alignment), between the margins. A preview page that
// magnifies the page (ReplaySettings::magnification) zooms the margins, the
// size and spacing of character rows, the sides of pictures and the width of
// lines with it; elsewhere character rows keep their recorded size, a
// picture's area, not its sides, follows the zoom, and lines keep their
// pixels.
//
// The replay reads the job's records (one read each, through the job files)
// and the page geometry's margins, and writes neither. Its own state is what
// a replay derives: the settings (with the page-number line in force), the
// last text drawn, the extents, and whether a centred page was drawn. The
// surface must already have its size: the replay draws onto it as it is.
//
// A record's font that this machine cannot serve is drawn in "Ms Sans
// Serif", an illegal colour in black, and a zoomed size below 1 point at
// 1 point, so that a page always shows. Errors of reading a record or
// loading a picture end the replay with the page partly drawn, and reach
// the caller.
//
// The preview page (PreviewPage) sizes its surface, replays a page's range
// under preview rules and takes the results into the view. The print run
// constructs one on the printer surface and replays record by record, so
// that it can start a new sheet where a page ends:
//
//     RecordReplay replay(printerSurface, files, geometry, pictures);
//     ReplaySettings settings;
//     settings.rules = ReplayRules::Printer;
//     settings.zoom = zoomDefined ? previewZoom : 1.0;
//     settings.zoomOptions = view.zoomOptions;
//     settings.shift = zoomDefined ? CenteringShift::Printer : CenteringShift::Spare;
//     settings.pageNumberLineY = view.pageAt100.numberLineY;
//     settings.monochrome = ...;  settings.*TwipsPerPixelX = ...;
//     replay.setSettings(settings);
//     for (RecordNumber n = first; n <= last; ++n) {
//         n = replay.replayRecord(n, last);
//         if (the page ends at record n) start a new sheet;
//     }
//
// It never touches the control's state: nothing clears gtAfterPage and
// nothing moves the page-number line that currentYofPageNumber reports.
class RecordReplay {
public:
    // Everything is borrowed and must outlive the replay. `files` is only
    // read; reading moves its read buffer.
    RecordReplay(Surface& surface, JobFiles& files, const PageGeometry& geometry, const PictureLoader& pictures);

    // The settings of the replays from now on; also forgets the font last
    // applied and whether a centred record was drawn.
    void setSettings(const ReplaySettings& settings);
    const ReplaySettings& settings() const { return settings_; }

    // Run under preview rules after every text that ends its line (the
    // control's JumpToNextLine, which moves the hidden canvas only);
    // nothing by default.
    void setLineEndAction(std::function<void()> action) { lineEnd_ = std::move(action); }

    LastText lastText() const { return lastText_; }
    void setLastText(LastText last) { lastText_ = last; }
    // Preview rules: where the extents start, and what they reached.
    void setExtents(const ReplayExtents& extents) { extents_ = extents; }
    const ReplayExtents& extents() const { return extents_; }
    // Preview rules: a record of a centred page was drawn since the last
    // setSettings or replay.
    bool drewCenteredPage() const { return drewCenteredPage_; }

    // Draws records range.first to range.last in order; nothing for an
    // empty range.
    void replay(RecordRange range);
    // Draws record `number` of a range that ends at `last`, and returns the
    // last record it drew: a mixed-language line draws up to its end.
    RecordNumber replayRecord(RecordNumber number, RecordNumber last);

private:
    void readRecord(RecordNumber number);
    float centeringShift() const;
    void applyRecordState();
    void trackExtents();
    bool previewRules() const { return settings_.rules == ReplayRules::Preview; }
    // The page's margins as this replay places aligned items between them
    // (magnified with a magnified page), twips.
    float leftMargin() const;
    float rightMargin() const;
    float pageTop() const;
    float bottomMargin() const;
    // Y of a record placed up from the page-number line.
    float yFromNumberLine() const;
    // The record's text without trailing blanks.
    const QString& itemText();

    void drawText(bool endsLine);
    void drawBoxedText();
    // Draws the mixed-language line that starts at `first`; returns its last
    // record, which is left in the buffer.
    RecordNumber drawMixedRun(RecordNumber first, RecordNumber last);
    void drawCharacterRow();
    void drawHorizontalRow(const QString& character, float start, float end);
    void drawVerticalRow(const QString& character, float start, float end);
    void drawPicture();
    void drawShape();

    Surface& surface_;
    JobFiles& files_;
    const PageGeometry& geometry_;
    const PictureLoader& pictures_;
    std::function<void()> lineEnd_;

    ReplaySettings settings_;
    // The zoom factor in the single precision the rules compute in.
    float zoom_ = 1;
    float magnification_ = 1;
    LastText lastText_;
    ReplayExtents extents_;
    bool drewCenteredPage_ = false;

    // The record being drawn and what the replay derived for it.
    PrintItemRecord record_;
    QString text_;
    bool textConverted_ = false;
    // The font name bytes last applied, so that a run of records in one
    // font does not set it again.
    std::string appliedFontName_;
    float xOffset_ = 0;
    float unscaledX_ = 0;
};

} // namespace Pavo::Internal
