// Captions, list entries, button fonts and messages: thin setters that
// write straight into the preview window's widgets or the message table.

#include "ControlImpl.h"

#include "../window/PreviewWindow.h"
#include "../window/WindowWidgets.h"

#include "../../platform/FontSubstitutes.h"

#include <QComboBox>
#include <QToolButton>

namespace {

using Pavo::Internal::window::PreviewWindow;

// Finds the widget by its Qt object name, at any depth below the window. A name that matches
// nothing is passed over without a sign, so renaming a widget means changing the string here too,
// or its caption silently stops following the host.
void caption(PreviewWindow& window, const char* name, const QString& text)
{
    if (auto* w = window.findChild<QWidget*>(QString::fromLatin1(name)))
        Pavo::Internal::window::setCaption(*w, text);
}

// Replaces the text of an entry that is already there and never adds one. A missing list or an
// index outside 0 to count - 1 changes nothing; in a list of four entries, index 4 is ignored.
void listEntry(PreviewWindow& window, const char* list, int index, const QString& text)
{
    auto* box = window.findChild<QComboBox*>(QString::fromLatin1(list));
    if (box && index >= 0 && index < box->count())
        box->setItemText(index, text);
}

void buttonFontSize(PreviewWindow& window, int index, float points)
{
    // Negated so that NaN is refused along with sizes out of range. It throws before the button is
    // touched, so the old font stays.
    if (!(points >= Pavo::Internal::kMinFontPoints && points <= Pavo::Internal::kMaxFontPoints))
        throw PavoError(PavoError::InvalidArgument,
                        QStringLiteral("Invalid property value: a button font of %1 points").arg(points));
    QToolButton& b = window.button(index);
    // font() returns a copy, so the change takes effect only through setFont below. Starting from
    // the button's own font keeps its family and weight.
    QFont font = b.font();
    font.setPointSizeF(points);
    b.setFont(font);
}

void buttonFontBold(PreviewWindow& window, int index, bool on)
{
    QToolButton& b = window.button(index);
    // Changes a copy of the current font, so a size or family set earlier survives, in whichever
    // order the host makes the calls.
    QFont font = b.font();
    font.setBold(on);
    b.setFont(font);
}

} // namespace

void PavoPP1LTR::fxCaptionFraPrinter(const QString& TXT) { caption(*d->window, "fraPrinter", TXT); }
void PavoPP1LTR::fxCaptionLblPrinterName(const QString& TXT) { caption(*d->window, "lblPrinterName", TXT); }
void PavoPP1LTR::fxCaptionLblCopies(const QString& TXT) { caption(*d->window, "lblCopies", TXT); }
void PavoPP1LTR::fxCaptionLblQuality(const QString& TXT) { caption(*d->window, "lblQuality", TXT); }
void PavoPP1LTR::fxCaptionLblZoomPrinting(const QString& TXT) { caption(*d->window, "lblZoomPrinting", TXT); }
void PavoPP1LTR::fxCaptionLblFromPage(const QString& TXT) { caption(*d->window, "lblFromPage", TXT); }
void PavoPP1LTR::fxCaptionLblToPage(const QString& TXT) { caption(*d->window, "lblToPage", TXT); }
void PavoPP1LTR::fxCaptionCmdPrintSetup(const QString& TXT) { caption(*d->window, "cmdPrintSetup", TXT); }
// Reaches the one button named cmdOK, whereas fxCaption_cmdOK below writes to this button and two
// others; of the two setters, the later call decides its caption.
void PavoPP1LTR::fxCaptionFraPrinterCmdOK(const QString& TXT) { caption(*d->window, "cmdOK", TXT); }
void PavoPP1LTR::fxCaptionFraPrinterCmdCancel(const QString& TXT) { caption(*d->window, "cmdCancel", TXT); }
// Entries are addressed by position, so the order in which cboQuality is filled must stay draft,
// low, medium, high.
void PavoPP1LTR::fxTextComboQuality_Draft(const QString& TXT) { listEntry(*d->window, "cboQuality", 0, TXT); }
void PavoPP1LTR::fxTextComboQuality_Low(const QString& TXT) { listEntry(*d->window, "cboQuality", 1, TXT); }
void PavoPP1LTR::fxTextComboQuality_Medium(const QString& TXT) { listEntry(*d->window, "cboQuality", 2, TXT); }
void PavoPP1LTR::fxTextComboQuality_High(const QString& TXT) { listEntry(*d->window, "cboQuality", 3, TXT); }
// Positions again: entry 0 ignores the zoom, entry 1 uses the defined one.
void PavoPP1LTR::fxTextComboZoom_Ignore(const QString& TXT) { listEntry(*d->window, "cboZoomPrinting", 0, TXT); }
void PavoPP1LTR::fxTextComboZoom_Defined(const QString& TXT) { listEntry(*d->window, "cboZoomPrinting", 1, TXT); }
void PavoPP1LTR::fxCaptionFraSearch(const QString& TXT) { caption(*d->window, "fraSearch", TXT); }
void PavoPP1LTR::fxCaptionLblSearch(const QString& TXT) { caption(*d->window, "lblSearch", TXT); }
void PavoPP1LTR::fxCaptionCmdSearch(const QString& TXT) { caption(*d->window, "cmdSearch", TXT); }
void PavoPP1LTR::fxCaptionCmdCancelSearch(const QString& TXT) { caption(*d->window, "cmdCancelSearch", TXT); }
// The number at the end of the object name runs in the same order as the index of the font setters
// below, from Close as 0 to Continue_Search as 7. A change of order has to be made in both groups.
void PavoPP1LTR::fxCaptionButton_Close(const QString& TXT) { caption(*d->window, "cmd_0", TXT); }
void PavoPP1LTR::fxCaptionButton_Print(const QString& TXT) { caption(*d->window, "cmd_1", TXT); }
void PavoPP1LTR::fxCaptionButton_First_F5(const QString& TXT) { caption(*d->window, "cmd_2", TXT); }
void PavoPP1LTR::fxCaptionButton_Previous_F6(const QString& TXT) { caption(*d->window, "cmd_3", TXT); }
void PavoPP1LTR::fxCaptionButton_Next_F7(const QString& TXT) { caption(*d->window, "cmd_4", TXT); }
void PavoPP1LTR::fxCaptionButton_Last_F8(const QString& TXT) { caption(*d->window, "cmd_5", TXT); }
void PavoPP1LTR::fxCaptionButton_Search_F3(const QString& TXT) { caption(*d->window, "cmd_6", TXT); }
void PavoPP1LTR::fxCaptionButton_Continue_Search_F3(const QString& TXT) { caption(*d->window, "cmd_7", TXT); }
void PavoPP1LTR::fxCaption_chkDefaultMargins(const QString& TXT) { caption(*d->window, "chkDefaultMargins", TXT); }

void PavoPP1LTR::fxCaption_cmdOK(const QString& TXT)
{
    // One text for three OK buttons. Each is looked up separately, so one that is not found does
    // not keep the others from changing.
    for (const char* name : {"cmdOK", "cmdOKMarginsSetup", "cmdOKZoomOptions"})
        caption(*d->window, name, TXT);
}

void PavoPP1LTR::fxCaption_cmdCANCEL(const QString& TXT)
{
    for (const char* name : {"cmdCancel", "cmdCancelMarginsSetup", "cmdCancelZoomOptions"})
        caption(*d->window, name, TXT);
}

// This setter and the next two only store the text and touch no widget; it shows when the stored
// value is next used.
void PavoPP1LTR::fxNameFormattingPage(const QString& TXT) { d->pageFlowState.formattingPrefix = TXT; }
void PavoPP1LTR::fxNamePageNumber(const QString& TXT) { d->pageFlowState.pageListPrefix = TXT; }
void PavoPP1LTR::fxNameWaitForCenter(const QString& TXT) { d->messageTable.centeringNotice = TXT; }

void PavoPP1LTR::fxCaptionsOfComboMoreoptions(Pavo::Captions_Of_Combo_Moreoptions CAP, const QString& TXT)
{
    // Entry 5 is "Change Backcolor"; there is no entry 6.
    listEntry(*d->window, "cboMoreOptions", CAP, TXT);
}

void PavoPP1LTR::fxCaptionsOfComboChangeBackcolor(Pavo::Captions_Of_Combo_Moreoptions CAP, const QString& TXT)
{
    // The enum is the one used for cboMoreOptions, but here its value counts as a position in the
    // colour list. Values beyond the end of that list are dropped by listEntry.
    listEntry(*d->window, "cboChangeBackcolor", CAP, TXT);
}

void PavoPP1LTR::fxCaptionsOflblMargins(Pavo::Captions_Of_lblMargins CAP, const QString& TXT)
{
    // The enum value is the index into this array, so the order of the names is part of the
    // interface: 0 sets the frame's caption, 2 that of lblRightMargin. New names belong at the
    // end.
    static constexpr const char* targets[] = {"fraMarginsSetup", "lblLeftMargin", "lblRightMargin", "lblTopMargin",
                                              "lblBottomMargin"};
    // The host can pass any number as the enum, so both ends are checked before the array is read;
    // 5 is the first value past its end and is ignored.
    if (CAP >= 0 && CAP < static_cast<int>(std::size(targets)))
        caption(*d->window, targets[CAP], TXT);
}

void PavoPP1LTR::fxCaptionsOfZoomOptions(Pavo::Caption_Of_ZoomOptions CAP, const QString& TXT)
{
    // Indexed by the enum value like the margin captions: 0 is the frame, 1 the label, 2 to 4 the
    // check boxes. Swapping two names would swap their captions.
    static constexpr const char* targets[] = {"fraZoomOptions", "lblChangeZoom", "chkZoomCurrentx", "chkZoomHeight",
                                              "chkZoomWidth"};
    if (CAP >= 0 && CAP < static_cast<int>(std::size(targets)))
        caption(*d->window, targets[CAP], TXT);
}

// The size setters let the PavoError of buttonFontSize through to the host, unlike the caption
// setters, which ignore a target they cannot find.
void PavoPP1LTR::fxFontsize_Button_Close(float SZ) { buttonFontSize(*d->window, 0, SZ); }
void PavoPP1LTR::fxFontsize_Button_Print(float SZ) { buttonFontSize(*d->window, 1, SZ); }
void PavoPP1LTR::fxFontsize_Button_First(float SZ) { buttonFontSize(*d->window, 2, SZ); }
void PavoPP1LTR::fxFontsize_Button_Previous(float SZ) { buttonFontSize(*d->window, 3, SZ); }
void PavoPP1LTR::fxFontsize_Button_Next(float SZ) { buttonFontSize(*d->window, 4, SZ); }
void PavoPP1LTR::fxFontsize_Button_Last(float SZ) { buttonFontSize(*d->window, 5, SZ); }
void PavoPP1LTR::fxFontsize_Button_Search(float SZ) { buttonFontSize(*d->window, 6, SZ); }
void PavoPP1LTR::fxFontsize_Button_Continue_Search(float SZ) { buttonFontSize(*d->window, 7, SZ); }
void PavoPP1LTR::fxFontbold_Button_Close(bool BL) { buttonFontBold(*d->window, 0, BL); }
void PavoPP1LTR::fxFontbold_Button_Print(bool BL) { buttonFontBold(*d->window, 1, BL); }
void PavoPP1LTR::fxFontbold_Button_First(bool BL) { buttonFontBold(*d->window, 2, BL); }
void PavoPP1LTR::fxFontbold_Button_Previous(bool BL) { buttonFontBold(*d->window, 3, BL); }
void PavoPP1LTR::fxFontbold_Button_Next(bool BL) { buttonFontBold(*d->window, 4, BL); }
void PavoPP1LTR::fxFontbold_Button_Last(bool BL) { buttonFontBold(*d->window, 5, BL); }
void PavoPP1LTR::fxFontbold_Button_Search(bool BL) { buttonFontBold(*d->window, 6, BL); }
void PavoPP1LTR::fxFontbold_Button_Continue_Search(bool BL) { buttonFontBold(*d->window, 7, BL); }

void PavoPP1LTR::Fontname_Buttons(const QString& TXT)
{
    // Qt takes every family name (an unknown one is matched to the nearest
    // installed font), so no button refuses it.
    const QString name = TXT.trimmed();
    // An empty result means there is no substitute, and the trimmed name itself is then used in
    // the loop below.
    const QString family = Pavo::Internal::substituteFamily(name);
    // Covers buttons 0 to 7, the same eight that the size and bold setters reach; a ninth button
    // would need this bound raised. Only the family changes, so each button keeps its own size and
    // weight.
    for (int i = 0; i < 8; ++i) {
        QToolButton& b = d->window->button(i);
        QFont font = b.font();
        font.setFamily(family.isEmpty() ? name : family);
        b.setFont(font);
    }
}

void PavoPP1LTR::fxMessage(Pavo::txtMessageType Message, const QString& TXT)
{
    // The last slot is included in the range. The lower check matters as well: a negative value
    // would turn into a huge index in the cast to size_t. Numbers outside the range are ignored
    // and no box is shown here.
    if (Message >= 0 && Message <= Pavo::Internal::MessageTable::kLastUsedSlot)
        d->messageTable.texts[static_cast<std::size_t>(Message)] = TXT;
}

void PavoPP1LTR::writeMsgbox(Pavo::txtMessageType Message, const QString& TXT)
{
    using Pavo::Internal::MessageAnswer;
    using Pavo::Internal::MessageButtons;
    using Pavo::Internal::MessageIcon;
    Pavo::Internal::MessageService& messages = *d->services->messages;
    // Here the number selects the kind of box, not a slot of the message table as in fxMessage,
    // and TXT is shown as given.
    switch (static_cast<int>(Message)) {
    case 0: messages.show(TXT, MessageButtons::Ok, MessageIcon::None); break;
    case 1: {
        const MessageAnswer answer = messages.show(TXT, MessageButtons::YesNo, MessageIcon::None);
        // The answer is kept as text for later reading. Anything other than Yes is stored as "7",
        // so the host sees just two outcomes.
        d->messageTable.lastAnswer = answer == MessageAnswer::Yes ? QStringLiteral("6") : QStringLiteral("7");
        break;
    }
    case 2:
        messages.show(TXT, MessageButtons::Ok, MessageIcon::Information);
        // There is one button to press, so the stored answer is fixed. Kinds 0 and 3 store
        // nothing, and lastAnswer then still holds what an earlier box left.
        d->messageTable.lastAnswer = QStringLiteral("1");
        break;
    case 3: messages.show(TXT, MessageButtons::Ok, MessageIcon::Exclamation); break;
    // Other numbers show no box and leave the last answer alone.
    default: break;
    }
}
