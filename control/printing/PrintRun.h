#pragma once

#include "PrintMessages.h"
#include "PrintSettings.h"
#include "PrintJobSource.h"

#include <QString>

namespace Pavo::Internal {

class MessageService;
class PrintTarget;

// How a print run ended.
struct PrintOutcome {
    bool printed = false;
    // Sheets in the delivered document.
    int sheets = 0;
    // What went wrong, for a caller that reports it its own way.
    QString problem;
    // The printer cannot print the setup chosen in "Printer Properties";
    // another choice there may print.
    bool setupRefused = false;
};

// The print run: replays the records of the settings' page range onto a
// printer document once per copy, each copy from a fresh sheet so that
// copies come out collated (1, 2, 1, 2, ...), a new sheet after every record
// that ends a page, and then ends the document.
//
// Records are drawn by the record replay under printer rules, at the run's
// zoom: 1, or the preview's when the settings ask for the preview's zoom,
// which also brings the records' printer centering shifts (at 1 the spare
// shift, which is 0). Text prints black when the settings say monochrome.
//
// A setup the printer does not offer (a paper, margins, an option) is told
// in its own words, before anything is drawn. A printer problem at any
// point (the target cannot start a document, a sheet cannot be started,
// the document cannot be delivered) discards the
// document, so that nothing is printed in part or twice and no output file
// is left, sounds a beep and shows the printer-problem message; the run
// then returns. A range the job does not have, and an item file that no
// longer holds the range's records (cut short by another process), are
// told in a message and print nothing. Other errors (a record that cannot
// be read, a picture that cannot be loaded) discard the document too and
// reach the caller.
class PrintRun {
public:
    PrintRun(PrintTarget& target, MessageService& messages, PrintMessages texts = {});

    PrintOutcome run(const PrintJobSource& job, int lastPageIndex, const PrintSettings& settings,
                     double previewZoom, const QString& title);

private:
    PrintOutcome failed(const QString& problem, const QString& message);

    PrintTarget& target_;
    MessageService& messages_;
    PrintMessages texts_;
};

} // namespace Pavo::Internal
