#pragma once

#include "WindowContext.h"

#include "../printing/PrintMessages.h"
#include "../printing/PrintRun.h"
#include "../printing/PrintSettings.h"

#include <QGroupBox>

#include <functional>
#include <optional>

class QComboBox;
class QPushButton;

namespace Pavo::Internal {

class MessageService;
class PrinterService;
class PrinterSetupDialog;

namespace window {

// What the print settings dialog needs of the control beyond the window's
// context; all borrowed.
struct PrinterFrameLinks {
    PrinterService& printers;
    PrinterSetupDialog& printerSetup;
    // The control's message routine: a Yes/No answer is kept as the host
    // reads it.
    MessageService& messages;
    // The message table's texts as they stand now (the host may replace them).
    std::function<PrintMessages()> texts;
    // The print run on the printer named, with the dialog's settings.
    std::function<PrintOutcome(const QString& printer, const PrintSettings& settings)> print;
};

// The print settings dialog, fraPrinter: the printer, the copies, the
// quality, zoom printing and the page range, filled afresh every time the
// Print button opens it; "Printer Properties" opens the system's
// printer-setup dialog, whose choice (sheet, margins, the printer's own options)
// the run that OK then starts prints with, for the printer it was made for;
// OK prints and hides the frame, Cancel hides it.
class PrinterFrame final : public QGroupBox {
    Q_OBJECT
public:
    PrinterFrame(const WindowContext& context, PrinterFrameLinks links, std::function<void()> redrawPage,
                 QWidget* parent);

    // The Print button: centred, shown and prepared. A printer problem
    // (no printer at all) beeps, shows the printer-problem message and
    // leaves the frame hidden.
    void open();
    // The printer list's choice becomes the current printer.
    void printerChosen();
    // The copies box losing the focus, with a number typed since the last
    // check.
    void checkCopies();
    void showPrinterSetup();
    // OK: the print run with the dialog's values, the hourglass meanwhile;
    // the frame is hidden when the run is over.
    void confirm();
    // Cancel: the frame hidden, the focus on the page canvas.
    void abandon();

    // The dialog's state, as the run reads it.
    int16_t fromPage() const { return fromPage_; }
    int16_t toPage() const { return toPage_; }
    bool zoomPrintingDefined() const { return zoomDefined_; }
    bool monochrome() const { return monochrome_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void prepare();
    void pageChosen(QComboBox* list, int16_t& member);
    void printerProblem();
    PrintSettings settings() const;

    WindowContext context_;
    std::function<void()> redrawPage_;
    PrinterFrameLinks links_;

    QComboBox* printers_ = nullptr;
    QComboBox* copies_ = nullptr;
    QComboBox* quality_ = nullptr;
    QComboBox* zoomPrinting_ = nullptr;
    QComboBox* beginPage_ = nullptr;
    QComboBox* endPage_ = nullptr;
    QPushButton* setup_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;

    int16_t fromPage_ = 1;
    int16_t toPage_ = 1;
    bool zoomDefined_ = false;
    bool monochrome_ = false;
    int colourMode_ = 2;
    // What "Printer Properties" chose since the dialog opened, and for which
    // printer.
    std::optional<PrinterSetup> chosenSetup_;
    QString chosenSetupFor_;
    // The copies box was typed in since it was last checked.
    bool copiesEdited_ = false;
};

} // namespace window
} // namespace Pavo::Internal
