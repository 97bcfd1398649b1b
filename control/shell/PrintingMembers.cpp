// Printing without preview: the switch, and the run at the end of recording.

#include "ControlImpl.h"

#include "../printing/PrintRun.h"
#include "../window/BusyPointer.h"
#include "../window/PreviewWindow.h"

#include <QToolButton>

void PavoPP1LTR::fxPrintWithoutPreview(bool tfPrintWithoutPreview)
{
    d->printWithoutPreview = tfPrintWithoutPreview;
}

void PavoPP1LTR::Impl::printJobWithoutPreview()
{
    using namespace Pavo::Internal;
    const int lastPageIndex = std::max(0, static_cast<int>(pageFlowState.pageList.entries.size()) - 1);
    const QString printer = services->printers->currentPrinter();
    MessageService& messages = *services->messages;
    const PrintMessages texts = printMessages();
    if (printer.isEmpty()) {
        messages.beep();
        messages.show(texts.printerProblem, MessageButtons::Ok, MessageIcon::Exclamation);
        hostSignals->printFinished(false, 0);
        return;
    }
    // Without preview the job is printed from its first page, numbered 1.
    job.firstPageNumber = 1;
    const std::unique_ptr<PrintTarget> target = services->makePrintTarget(printer);
    const PrintJobSource source = printJobSource();
    PrintRun run(*target, messages, texts);
    const PrintOutcome outcome = [&] {
        const window::BusyPointer busy;
        return run.run(source, lastPageIndex, PrintSettings::withoutPreview(lastPageIndex, target->colourMode()),
                       1.0, QStringLiteral("PavoPP1LTR"));
    }();
    hostSignals->printFinished(outcome.printed, outcome.sheets);
    // The job is on paper: the preview closes as its Close button closes it.
    // After a printer problem it stays, so that the job can still be seen.
    if (outcome.printed && window)
        window->button(Pavo::Internal::window::ToolbarButton::Close).click();
}

Pavo::Internal::PrintJobSource PavoPP1LTR::Impl::printJobSource()
{
    return {files,
            job,
            geometry,
            *services->pictures,
            view.zoomOptions,
            geometry.pageNumberLineY,
            services->screen->twipsPerPixelX()};
}

Pavo::Internal::PrintMessages PavoPP1LTR::Impl::printMessages() const
{
    Pavo::Internal::PrintMessages texts;
    texts.copiesBelowOne = messageTable.texts[0];
    texts.copiesConfirm = messageTable.texts[1];
    texts.printerProblem = messageTable.texts[3];
    return texts;
}

Pavo::Internal::PrintOutcome PavoPP1LTR::Impl::printFromDialog(const QString& printer,
                                                               const Pavo::Internal::PrintSettings& settings)
{
    using namespace Pavo::Internal;
    const std::unique_ptr<PrintTarget> target = services->makePrintTarget(printer);
    const PrintJobSource source = printJobSource();
    PrintRun run(*target, *messageRoutine, printMessages());
    // The window shows the hourglass around the run (PrinterFrame::confirm).
    const PrintOutcome outcome = run.run(source, view.lastPageIndex, settings, view.zoom, QStringLiteral("PavoPP1LTR"));
    hostSignals->printFinished(outcome.printed, outcome.sheets);
    return outcome;
}
