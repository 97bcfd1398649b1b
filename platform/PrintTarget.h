#pragma once

#include "PrinterSetup.h"

#include <QString>

#include <memory>
#include <stdexcept>

namespace Pavo::Internal {

class Surface;

// A printer problem: the queue is missing, stopped or refuses jobs, or the
// output file cannot be written. The document it happened in is discarded.
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A printer setup the target cannot print: a paper or an option the printer
// does not offer. The message says what, in words for the person who chose
// it; nothing was begun.
class PrinterSetupRefused : public PrintError {
public:
    using PrintError::PrintError;
};

// The print quality asked of a printer: the printer's own, one of the four
// symbolic qualities, or dots per inch.
struct PrintQuality {
    enum class Symbolic { Draft = -1, Low = -2, Medium = -3, High = -4 };
    // 0 the printer's own; -1..-4 symbolic; above 0 dots per inch.
    int value = 0;
};

// One printer document being drawn. The surface is in twips from the top
// left of the printable area, its width the printable width and its height
// the page height. A page break starts the next sheet only when something
// is drawn on it, so that a break after the last item adds no empty sheet.
class PrintDocument {
public:
    // A document not finished is discarded: nothing is printed, and no
    // output file is left.
    virtual ~PrintDocument() = default;
    virtual Surface& surface() = 0;
    // Ends the page; current X and Y go to 0.
    virtual void newPage() = 0;
    // Ends the document and delivers it (to the queue, or to its file).
    // Throws PrintError; the document is then discarded.
    virtual void finish() = 0;
    // The resolution the document is drawn at; a device pixel is 1440 / it
    // twips.
    virtual int resolutionDpi() const = 0;
    // Sheets begun so far.
    virtual int pagesStarted() const = 0;
};

// Where a print run prints: a printer queue, or a PDF file.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // The printer's name, or the file's path, for messages.
    virtual QString name() const = 0;
    // 2 colour, 1 monochrome (text is then printed black).
    virtual int colourMode() const = 0;
    // Starts a document named `title` at `quality` on the sheet `setup`
    // asks for. Throws PrinterSetupRefused when the target cannot print that
    // setup, PrintError when it cannot take a document at all.
    virtual std::unique_ptr<PrintDocument> begin(const QString& title, PrintQuality quality,
                                                 const PrinterSetup& setup) = 0;
};

} // namespace Pavo::Internal
