// Printing without preview: the switch, and the run at the end of recording.

#include "ControlImpl.h"

#include "../printing/PrintRun.h"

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
    const PrintMessages texts;
    if (printer.isEmpty()) {
        messages.beep();
        messages.show(texts.printerProblem, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    // Without preview the job is printed from its first page, numbered 1.
    job.firstPageNumber = 1;
    const std::unique_ptr<PrintTarget> target = services->makePrintTarget(printer);
    const PrintJobSource source{files,
                                job,
                                geometry,
                                *services->pictures,
                                view.zoomOptions,
                                geometry.pageNumberLineY,
                                services->screen->twipsPerPixelX()};
    PrintRun run(*target, messages, texts);
    run.run(source, lastPageIndex, PrintSettings::withoutPreview(lastPageIndex, target->colourMode()), 1.0,
            QStringLiteral("PavoPP1LTR"));
}
