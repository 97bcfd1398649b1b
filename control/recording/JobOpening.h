#pragma once

#include "../../platform/PrinterService.h"

#include <QString>

namespace Pavo::Internal {

class JobFiles;
struct DefinitionsRecord;
class Surface;
struct DrawingState;
struct HeaderSlots;
struct JobState;
struct PageFlowState;
struct PageGeometry;

// Opens a job's files and its page, as the control's job start and the tools
// that draw a recorded job both do it: the job files in `directory` (the
// item file emptied, the definitions read or made from the geometry's
// default margins), every stored margin the margin lists cannot show (outside
// 0 to 4 cm, or not a number) replaced by its default so that it never
// reaches the page or a later write of the definitions file, the margins
// selected, and the page's landmarks and sizes taken from the current
// printer's page (twips).
//
// Returns that page, for the caller's canvas. Throws PavoError when the files
// cannot be opened; nothing stays open then.
JobPageSetup openJob(JobFiles& files, PageGeometry& geometry, const PrinterService& printers,
                     const QString& directory);

// The part of openJob after the files are open, for a job whose files are
// only read: margins from `definitions` (those out of range replaced in
// memory), the page's landmarks and sizes from the current printer's page.
JobPageSetup setUpJobPage(DefinitionsRecord& definitions, PageGeometry& geometry, const PrinterService& printers);

// What a recording job is made of.
struct RecordingParts {
    JobFiles& files;
    JobState& job;
    DrawingState& drawing;
    PageGeometry& geometry;
    PageFlowState& pageFlow;
    HeaderSlots& headers;
    Surface& canvas;
};

// The recording side of StartPavoPrintPreview: an empty job whose records
// carry the fallback font name, opened as openJob does with the job-start
// default margins; the first page number at least 1; ReduceTwips 1000; the
// page ends and header slots at their job-start values; the canvas sized to
// the page, cleared, and standing at the page top. Returns the page, as
// openJob does, for the preview. Throws PavoError as openJob does; the old
// job is gone then.
JobPageSetup startRecording(const RecordingParts& parts, const PrinterService& printers, const QString& directory);

} // namespace Pavo::Internal
