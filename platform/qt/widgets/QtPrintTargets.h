#pragma once

#include "../../PrintTarget.h"
#include "../AtomicOutputFile.h"

#include <QMarginsF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace Pavo::Internal {

// The sheet and its unprintable margins, twips.
struct SheetLayout {
    QSizeF sheet;
    QMarginsF margins;
};

// The sheet of a printer queue as Qt reports it; nothing for a queue that
// does not exist.
std::optional<SheetLayout> sheetLayoutOf(const QString& queue);

// The sheet of a job laid out without a printer: A4, printable 11150 x
// 16171 twips, centred.
SheetLayout fallbackSheetLayout();

// A PDF file at `path`, written as an AtomicOutputFile: beside it under a
// short temporary name, through the descriptor that made it, and put in the
// path's place only when it is complete, so that a failed run leaves no file
// that looks finished (and an earlier file stays as it was). A relative path
// is taken from the current directory when the target is made. A path that
// names something other than a regular file, or one of `keep`, is refused.
// A quality of dots per inch is the PDF's resolution; the symbolic qualities
// are 150, 300, 600 and 1200 dots per inch, the printer's own 1200. The PDF
// is in colour. A setup's paper and margins replace the layout's and its
// orientation turns the sheet; printer options are refused, since a file
// has no printer to take them.
class QtPdfFileTarget final : public PrintTarget {
public:
    QtPdfFileTarget(const QString& path, SheetLayout layout, std::vector<FileIdentity> keep = {});
    QString name() const override { return path_; }
    int colourMode() const override { return 2; }
    // Throws PrintError when the file's directory does not exist or cannot
    // be written, or the path is refused; the message gives the reason.
    std::unique_ptr<PrintDocument> begin(const QString& title, PrintQuality quality,
                                         const PrinterSetup& setup) override;

private:
    QString path_;
    SheetLayout layout_;
    std::vector<FileIdentity> keep_;
};

// A printer queue of the system (CUPS). The document is drawn as a PDF at
// the queue's page layout into a private temporary file and streamed to the
// queue when it is finished, so that a queue that refuses it is reported
// rather than lost. A quality of
// dots per inch, or a symbolic one, that the queue does not offer is
// printed at the nearest resolution it offers. A setup's paper and options
// go to the queue with the job, its orientation turns the pages and its
// margins bound them; a paper, margins or an option value the queue does
// not offer are refused before anything is drawn.
class QtPrinterQueueTarget final : public PrintTarget {
public:
    explicit QtPrinterQueueTarget(QString queue);
    QString name() const override { return queue_; }
    // From the queue's default colour mode; 2 when the queue is unknown.
    int colourMode() const override;
    // Throws PrintError when the queue does not exist (any more), is
    // stopped, or does not accept jobs.
    std::unique_ptr<PrintDocument> begin(const QString& title, PrintQuality quality,
                                         const PrinterSetup& setup) override;

private:
    QString queue_;
};

// The resolution a quality asks for: dots per inch as given, 150, 300, 600
// or 1200 for the symbolic ones, `own` for the printer's own; then the one
// of `offered` nearest to it (all when `offered` is empty).
int resolutionFor(PrintQuality quality, int own, const QList<int>& offered);

} // namespace Pavo::Internal
