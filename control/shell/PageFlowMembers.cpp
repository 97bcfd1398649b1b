// Page flow, page numbers and footers: the members of the control, and the
// steps of ending a job that the preview and the print run take over.

#include "ControlImpl.h"

#include "../viewer/NavigationController.h"
#include "../window/PreviewWindow.h"

#include <algorithm>

namespace {

[[noreturn]] void refuseInDesignMode(const char* name)
{
    throw PavoError(PavoError::SetNotPermitted,
                    QStringLiteral("Set not permitted: %1 can be set only while the control runs in its host")
                        .arg(QLatin1String(name)));
}

} // namespace

// After a page break the formatting indicator shows the count it wrote.
void PavoPP1LTR::checkMin1()
{
    d->pageFlow.checkMin1();
    d->showPageCount();
}

void PavoPP1LTR::checkMin2()
{
    d->pageFlow.checkMin2();
    d->showPageCount();
}

void PavoPP1LTR::printPage()
{
    d->pageFlow.printPage();
    d->showPageCount();
}
void PavoPP1LTR::printLastPage()
{
    d->pageFlow.printLastPage();
    d->endJob();
}

bool PavoPP1LTR::gtAfterPage() const { return d->job.afterPage; }

void PavoPP1LTR::setGtAfterPage(bool on)
{
    if (d->designMode())
        refuseInDesignMode("gtAfterPage");
    d->job.afterPage = on;
    d->propertyChanged(QStringLiteral("gtAfterPage"));
}

bool PavoPP1LTR::dontPrintNumberPage() const { return d->pageFlowState.dontPrintNumberPage; }

void PavoPP1LTR::setDontPrintNumberPage(bool on)
{
    d->pageFlowState.setDontPrintNumberPage(on);
    d->propertyChanged(QStringLiteral("dontPrintNumberPage"));
}

void PavoPP1LTR::tfCenterPages(bool CN) { d->window->navigation().setCenterPagesRequested(CN); }

bool PavoPP1LTR::tfPrintFooter1() const { return d->pageFlowState.printFooters; }

void PavoPP1LTR::setTfPrintFooter1(bool on)
{
    d->pageFlowState.printFooters = on;
    d->propertyChanged(QStringLiteral("tfPrintFooter1"));
}

void PavoPP1LTR::Footer1Right(Pavo::Footer1Number kdOneToFour, const QString& TXT, const QString& R1FontName,
                              float R1FontSize, bool R1FontBold, bool R1FontItalic, bool R1FontUnderline,
                              int32_t R1Forecolor)
{
    const Pavo::Internal::FooterSlot footer{
        TXT, {R1FontName, R1FontSize, R1FontBold, R1FontItalic, R1FontUnderline, R1Forecolor}};
    d->pageFlowState.footers.set(kdOneToFour, footer, *d->pageCanvas);
}

void PavoPP1LTR::PrintingLineAbovePagenumber(const QString& CharforPrintingTheLine)
{
    d->pageFlowState.setLineAbove(CharforPrintingTheLine);
}

void PavoPP1LTR::fxNumberOfFirstPage(int16_t X) { d->pageFlow.setFirstPageNumber(X); }

QString PavoPP1LTR::fxFontnameNumberpage() { return {}; }
float PavoPP1LTR::fxFontsizeNumberpage() { return 0; }
int32_t PavoPP1LTR::fxForecolorNumberpage() { return 0; }
bool PavoPP1LTR::fxFontboldNumberpage() { return false; }

// The job's end after recording's part: the scroll bars shown, the page
// list filled and the first page drawn, the formatting indicator hidden with
// the busy pointer, every page centred when tfCenterPages asked for it, and
// the print run started when fxPrintWithoutPreview asked for it.
void PavoPP1LTR::Impl::endJob()
{
    window->showScrollBars();
    const Pavo::Internal::PageList& pages = pageFlowState.pageList;
    window->showPageList(pages);
    window->navigation().endJob(static_cast<int>(pages.entries.size()) - 1);
    // Drawing a page clears gtAfterPage; an ended job stands after its last page.
    job.afterPage = true;
    window->showFinalIndicator({pageFlowState.indicator.caption, false}, static_cast<int>(pages.entries.size()));
    window->navigation().centerAllPagesIfAsked();
    // The host hears of the job's end before the job goes to paper.
    hostSignals->jobEnded(static_cast<int>(pages.entries.size()));
    if (printWithoutPreview)
        printJobWithoutPreview();
}
