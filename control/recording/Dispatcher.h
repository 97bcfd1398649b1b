#pragma once

#include <QString>

namespace Pavo::Internal {

class JobFiles;
class Surface;
struct DrawingState;
struct JobState;
struct PageGeometry;
struct PendingItem;

// Lays every item out on the page canvas as if the page were really drawn,
// then appends it to the job item file as one record. Every print method ends
// here: the caller sets the kind and the pending values, then dispatches.
class Dispatcher {
public:
    Dispatcher(Surface& canvas, JobFiles& files, JobState& job, DrawingState& drawing, PendingItem& pending,
               const PageGeometry& geometry);

    // Kind 0 writes a line end and records nothing; a boxed text without
    // text, a character row that is not one character, a shape without
    // parameters and a picture without a picture record nothing either.
    // Throws PavoError (overflow) past 32767 records or pages, and the file
    // error when the record cannot be written; the job keeps what it had.
    void dispatch(const QString& text);

    Surface& canvas() { return canvas_; }

private:
    Surface& canvas_;
    JobFiles& files_;
    JobState& job_;
    DrawingState& drawing_;
    PendingItem& pending_;
    const PageGeometry& geometry_;
};

} // namespace Pavo::Internal
