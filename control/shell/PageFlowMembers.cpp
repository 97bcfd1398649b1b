// Page flow, page numbers and footers: the members of the control, and the
// steps of ending a job that the preview and the print run take over.

#include "ControlImpl.h"

#include "../recording/Blanks.h"
#include "../recording/SlotFont.h"

namespace {

[[noreturn]] void refuseInDesignMode(const char* name)
{
    throw PavoError(PavoError::SetNotPermitted,
                    QStringLiteral("Set not permitted: %1 can be set only while the control runs in its host")
                        .arg(QLatin1String(name)));
}

} // namespace

void PavoPP1LTR::checkMin1() { d->pageFlow.checkMin1(); }
void PavoPP1LTR::checkMin2() { d->pageFlow.checkMin2(); }
void PavoPP1LTR::printPage() { d->pageFlow.printPage(); }
void PavoPP1LTR::printLastPage() { d->pageFlow.printLastPage(); }

bool PavoPP1LTR::gtAfterPage() const { return d->job.afterPage; }

void PavoPP1LTR::setGtAfterPage(bool on)
{
    if (d->designMode())
        refuseInDesignMode("gtAfterPage");
    d->job.afterPage = on;
    d->propertyChanged("gtAfterPage");
}

bool PavoPP1LTR::dontPrintNumberPage() const { return d->pageFlowState.dontPrintNumberPage; }

void PavoPP1LTR::setDontPrintNumberPage(bool on)
{
    d->pageFlowState.dontPrintNumberPage = on;
    d->pageFlowState.suppressPageNumbers = on;
    d->propertyChanged("dontPrintNumberPage");
}

bool PavoPP1LTR::tfPrintFooter1() const { return d->pageFlowState.printFooters; }

void PavoPP1LTR::setTfPrintFooter1(bool on)
{
    d->pageFlowState.printFooters = on;
    d->propertyChanged("tfPrintFooter1");
}

void PavoPP1LTR::Footer1Right(Pavo::Footer1Number kdOneToFour, const QString& TXT, const QString& R1FontName,
                              float R1FontSize, bool R1FontBold, bool R1FontItalic, bool R1FontUnderline,
                              int32_t R1Forecolor)
{
    const int slot = kdOneToFour;
    if (slot < 0 || slot > Pavo::Internal::FooterSlots::kLastPrinted)
        throw PavoError(PavoError::SubscriptOutOfRange,
                        QStringLiteral("Subscript out of range: footer %1 is not between 0 and %2")
                            .arg(slot)
                            .arg(Pavo::Internal::FooterSlots::kLastPrinted));
    Pavo::Internal::FooterSlot footer;
    footer.text = TXT;
    footer.font = {R1FontName, R1FontSize, R1FontBold, R1FontItalic, R1FontUnderline, R1Forecolor};
    // A footer that will print must have a font the page canvas can use; the
    // spare slot and a blank text never print.
    if (slot >= Pavo::Internal::FooterSlots::kFirstPrinted && !Pavo::Internal::trimBlanks(TXT).isEmpty()) {
        Pavo::Internal::requireUsableFontName(*d->pageCanvas, R1FontName);
        Pavo::Internal::requireUsableFontSize(R1FontSize);
        Pavo::Internal::requireUsableColour(R1Forecolor);
    }
    d->pageFlowState.footers.entries[static_cast<std::size_t>(slot)] = footer;
}

void PavoPP1LTR::PrintingLineAbovePagenumber(const QString& CharforPrintingTheLine)
{
    d->pageFlowState.lineAboveChar =
        CharforPrintingTheLine.isEmpty() ? QLatin1Char(' ') : CharforPrintingTheLine.at(0);
}

void PavoPP1LTR::fxNumberOfFirstPage(int16_t X) { d->job.firstPageNumber = X; }

QString PavoPP1LTR::fxFontnameNumberpage() { return {}; }
float PavoPP1LTR::fxFontsizeNumberpage() { return 0; }
int32_t PavoPP1LTR::fxForecolorNumberpage() { return 0; }
bool PavoPP1LTR::fxFontboldNumberpage() { return false; }

// Ending a job, the steps that come with the preview window and the print
// run: showing the scroll bars, drawing the first page, the mouse pointer,
// centring all pages when tfCenterPages asked for it, and printing at once
// when fxPrintWithoutPreview asked for it.
void PavoPP1LTR::Impl::JobEnd::showScrollBars() {}

void PavoPP1LTR::Impl::JobEnd::drawFirstPage()
{
    control.view.currentPage = control.job.firstPageNumber;
}

void PavoPP1LTR::Impl::JobEnd::restoreMousePointer() {}
void PavoPP1LTR::Impl::JobEnd::centerAllPagesIfAsked() {}
void PavoPP1LTR::Impl::JobEnd::printIfAskedWithoutPreview() {}
