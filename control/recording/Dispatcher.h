#pragma once

#include "PrintItem.h"
#include "PrintItemRecord.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace Pavo::Internal {

class JobFiles;
class Surface;
struct DrawingState;
struct JobState;
struct PageGeometry;

// Lays every item out on the page canvas as if the page were really drawn,
// then appends it to the job item file as one record. Every print method ends
// here with the item it made.
class Dispatcher {
public:
    Dispatcher(Surface& canvas, JobFiles& files, JobState& job, DrawingState& drawing, const PageGeometry& geometry);

    // A line end moves the canvas and records nothing; a boxed text without
    // text, a character row that is not one character or has no row
    // parameters, a shape without parameters and a picture without a picture
    // record nothing either.
    // Throws PavoError (overflow) past kMaxRecords records or 32767 pages, and the file
    // error when the record cannot be written; the job, the canvas and the
    // drawing state then stay as they were.
    void dispatch(PrintItem item);
    // The same for a plain text (TextEndLine when `endLine`, else TextStay)
    // without making an item of it: most records of a report are these.
    void dispatchText(const QString& text, bool endLine, AlignMode alignment = AlignMode::None, ItemMarks marks = {});

    // fxProporional_CurrentY: the FromNumberLine of the next item recorded,
    // unless that item brings its own.
    void setNextFromNumberLine(int16_t value) { nextFromNumberLine_ = value; }

    // DontConsiderForCenter: true leaves the next item recorded that is not a
    // picture out of page centering (NoCenter 1; a picture passes the mark
    // on); false takes back a mark no item has used yet.
    void setExcludeNextFromCentering(bool on) { excludeNextFromCentering_ = on; }

    // Writes the records still gathered to the job item file, so that it
    // holds the whole job; throws the file error when they cannot be, or
    // when the file has been removed with its directory.
    void completeItemFile();

    Surface& canvas() { return canvas_; }

private:
    // After a failed write: the job holds only the records the file kept.
    void keepOnlyRecordsInTheFile();

    // Where the item goes, before anything moves.
    struct Layout {
        // The canvas Y the item stands at.
        float canvasY = 0;
        // The canvas X the alignment moves to; none leaves it.
        std::optional<float> alignedX;
        bool excludeFromCentering = false;
        // What a boxed text shows: its text fitted to the record.
        std::string fittedText;
    };

    // The steps of one dispatch, in order.
    static void validate(PrintItem& item);
    static bool isRecordable(const PrintItem& item);
    RecordNumber nextRecordNumber() const;
    Layout layOut(const PrintItem& item) const;
    // The X a text's alignment moves to, into `layout`.
    void alignText(const QString& text, AlignMode alignment, Layout& layout) const;
    // Into record_; a plain text's own text is converted only on its way
    // into the file: record_.itemText does not hold it.
    void buildRecord(const PrintItem& item, const Layout& layout);
    // The fields every kind sets alike; `x` is the canvas X the item starts at.
    void buildCommonFields(Kind kind, AlignMode alignment, const ItemMarks& marks, const Layout& layout, float x);
    void append(RecordNumber number, const PrintItem& item);
    // record_, with `plainText` (if any) as its text.
    void appendRecord(RecordNumber number, const QString* plainText);
    void draw(const PrintItem& item, const Layout& layout);
    void moveTo(const Layout& layout);
    // The text from the canvas X `x`, where the canvas stands.
    void drawText(const QString& text, float x, bool endLine);
    void updateCounters(const PrintItem& item);
    void updateCounters();

    void writeText(const QString& shown, float x);
    void endLine();

    Surface& canvas_;
    JobFiles& files_;
    JobState& job_;
    DrawingState& drawing_;
    const PageGeometry& geometry_;

    // The record being built, kept so that its text fields keep their buffers.
    PrintItemRecord record_;
    // The font name record_ holds: the drawing state's string it was
    // converted from, sharing its characters, so that an unchanged name is
    // known by where its characters are, without comparing them. Holding it
    // keeps those characters from being changed or freed in the meantime.
    QString fontNameInRecord_;

    // What carries over to the next item recorded: the host's
    // FromNumberLine, and NoCenter = 1 for the item after a picture or after
    // DontConsiderForCenter.
    int16_t nextFromNumberLine_ = 0;
    bool excludeNextFromCentering_ = false;
};

} // namespace Pavo::Internal
