// Captions, list entries, button fonts and messages: what the members write,
// what a job start restores and what it keeps, and late-bound calls by name.

#include "WindowFixture.h"

#include <QToolButton>

namespace Pavo::Internal::test {
namespace {

using Captions = WindowFixture;

// The captions are set before the first start, so each round shows what a start overwrites. Dialog
// labels, check boxes and list entries go back to their English texts, while the Print button
// keeps its caption, size and bold face.
TEST_F(Captions, AStartRestoresDialogCaptionsButKeepsToolbarCaptionsAndFonts)
{
    PavoPP1LTR& c = make();
    c.fxCaptionLblCopies(QStringLiteral("Exemplare"));
    c.fxCaptionButton_Print(QStringLiteral("Drucken"));
    c.fxFontsize_Button_Print(12);
    c.fxFontbold_Button_Print(true);
    c.fxCaptionsOfComboMoreoptions(Pavo::C1_Caption_Of_Margins_Setup, QStringLiteral("Ränder"));
    c.fxCaptionsOfZoomOptions(Pavo::C3_Caption_Of_chkZoomHeight, QStringLiteral("Höhe"));
    c.fxMessage(Pavo::K2_Not_found_any_more, QStringLiteral("Nichts mehr"));
    // The second round shows that a repeated start gives the same result as the first one.
    for (int start = 0; start < 2; ++start) {
        c.StartPavoPrintPreview();
        EXPECT_EQ(text("lblCopies"), QStringLiteral("Copies"));
        EXPECT_EQ(text("cmd_1"), QStringLiteral("Drucken"));
        EXPECT_DOUBLE_EQ(child("cmd_1")->font().pointSizeF(), 12);
        EXPECT_TRUE(child("cmd_1")->font().bold());
        EXPECT_EQ(child<QComboBox>("cboMoreOptions")->itemText(1), QStringLiteral("Margins Setup"));
        EXPECT_EQ(text("chkZoomHeight"), QStringLiteral("Height area"));
        EXPECT_EQ(text("fraMarginsSetup"), QStringLiteral("Margins Setup (cm)"));
        EXPECT_EQ(text("chkDefaultMargins"), QStringLiteral("Set the Defaults"));
        EXPECT_EQ(text("lblSearch"), QStringLiteral("Please write the text for searching - case-sensitive"));
    }
    // Two starts have filled these lists by now. Entries appended without clearing the old ones
    // would show here as 24 and 4 instead of 12 and 2.
    EXPECT_EQ(child<QComboBox>("cboQuality")->count(), 12);
    EXPECT_EQ(child<QComboBox>("cboZoomPrinting")->count(), 2);
}

// An index outside a list must neither add an entry, nor change a neighbouring one, nor throw.
// Each list is tried at its last valid index and just past it.
TEST_F(Captions, IndexedSettersIgnoreAnIndexOutsideTheirList)
{
    PavoPP1LTR& c = started();
    auto* more = child<QComboBox>("cboMoreOptions");
    // The More Options list holds six entries, 0 to 5, so this enumerator lies past its end
    // although the enum names it. The count checked below would be 7 if the setter appended an
    // entry for it.
    c.fxCaptionsOfComboMoreoptions(Pavo::C6_Caption_Of_Move_right, QStringLiteral("x"));
    c.fxCaptionsOfComboMoreoptions(static_cast<Pavo::Captions_Of_Combo_Moreoptions>(-1), QStringLiteral("x"));
    c.fxCaptionsOfComboMoreoptions(Pavo::C5_Caption_Of_Move_left, QStringLiteral("Farben"));
    ASSERT_EQ(more->count(), 6);
    EXPECT_EQ(more->itemText(5), QStringLiteral("Farben"));
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(more->itemText(i), QStringLiteral("x"));

    // The colour list is addressed through the same enum type but is longer, so its upper indexes
    // have to be cast. With 17 entries, 16 is the last one and 17 is the first to be ignored.
    c.fxCaptionsOfComboChangeBackcolor(static_cast<Pavo::Captions_Of_Combo_Moreoptions>(16), QStringLiteral("last"));
    c.fxCaptionsOfComboChangeBackcolor(static_cast<Pavo::Captions_Of_Combo_Moreoptions>(17), QStringLiteral("none"));
    auto* targets = child<QComboBox>("cboChangeBackcolor");
    EXPECT_EQ(targets->count(), 17);
    EXPECT_EQ(targets->itemText(16), QStringLiteral("last"));

    // Here the index picks one of several labels instead of a list entry. The ignored call comes
    // second, so a question mark landing on the bottom margin label would be seen.
    c.fxCaptionsOflblMargins(Pavo::C4_Caption_Of_BottomMargin, QStringLiteral("Unten"));
    c.fxCaptionsOflblMargins(static_cast<Pavo::Captions_Of_lblMargins>(5), QStringLiteral("?"));
    EXPECT_EQ(text("lblBottomMargin"), QStringLiteral("Unten"));
}

// One setter call has to reach several widgets: the OK and Cancel captions go to three dialogs
// each, and the font name to all eight toolbar buttons.
TEST_F(Captions, SharedCaptionsAndButtonFontsReachEveryTarget)
{
    PavoPP1LTR& c = started();
    c.fxCaption_cmdOK(QStringLiteral("Go"));
    c.fxCaption_cmdCANCEL(QStringLiteral("Stop"));
    for (const char* ok : {"cmdOK", "cmdOKMarginsSetup", "cmdOKZoomOptions"})
        EXPECT_EQ(text(ok), QStringLiteral("Go")) << ok;
    for (const char* cancel : {"cmdCancel", "cmdCancelMarginsSetup", "cmdCancelZoomOptions"})
        EXPECT_EQ(text(cancel), QStringLiteral("Stop")) << cancel;

    // The blanks around the name are trimmed before it is used. QFont::family() returns the name a
    // font was given, not the one the system matched, so the control itself puts Liberation Mono
    // in place of Courier New.
    c.Fontname_Buttons(QStringLiteral("  Courier New  "));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(window().button(i).font().family(), QStringLiteral("Liberation Mono")) << i;

    // An empty caption and one of several thousand characters are shown as given.
    const QString longText(5000, QLatin1Char('w'));
    c.fxCaptionLblToPage(longText);
    EXPECT_EQ(text("lblToPage"), longText);
    // Setting the empty caption after the long one shows that empty means an empty label, not
    // "keep the present text".
    c.fxCaptionLblToPage(QString());
    EXPECT_EQ(text("lblToPage"), QString());
    // A font size of zero is refused with an error, unlike an index outside a list, which is
    // passed over silently.
    EXPECT_THROW(c.fxFontsize_Button_Next(0), PavoError);
}

// The message type chooses the style of the box: the copies question gets Yes and No buttons, the
// printer problem an exclamation icon.
TEST_F(Captions, MessagesUseTheStyleAskedForAndKeepTheAnswer)
{
    PavoPP1LTR& c = started();
    messages->answers.push_back(MessageAnswer::No);
    c.writeMsgbox(Pavo::K1_Is_the_number_of_copies_OK, QStringLiteral("Sure?"));
    c.writeMsgbox(Pavo::K3_Printer_problem_Please_check_if_a_printer_is_connected_etc, QStringLiteral("Careful"));
    // Type 4 lies outside the known messages and opens no box, which is why only two are counted
    // below.
    c.writeMsgbox(static_cast<Pavo::txtMessageType>(4), QStringLiteral("never shown"));
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages->shown[1].icon, MessageIcon::Exclamation);
    // These two calls pass as long as neither throws, for an index above the range and for one
    // below it.
    c.fxMessage(static_cast<Pavo::txtMessageType>(4), QStringLiteral("ignored"));
    c.fxMessage(static_cast<Pavo::txtMessageType>(-1), QStringLiteral("ignored"));
}

// Hosts may call members by name at run time, where the compiler cannot notice a renamed member or
// a changed parameter type. This test fails in their place.
TEST_F(Captions, MembersAreReachableByName)
{
    PavoPP1LTR& c = started();
    // invokeMethod returns false when no invokable member has this name and these argument types,
    // so the label is only read after a call that went through.
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "fxCaptionLblQuality", Q_ARG(QString, QStringLiteral("Güte"))));
    EXPECT_EQ(text("lblQuality"), QStringLiteral("Güte"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&c, "fxFontbold_Button_Close", Q_ARG(bool, false)));
    EXPECT_FALSE(child("cmd_0")->font().bold());
    // setProperty returns true only for a property declared in the class. An unknown name would
    // become a dynamic property and give false.
    ASSERT_TRUE(c.setProperty("BackColor", QVariant::fromValue<int32_t>(0x00FF00)));
    EXPECT_EQ(c.property("BackColor").toInt(), 0x00FF00);
    // indexOfMethod compares normalized signatures as text and returns -1 when none matches, so
    // the parameter types must be spelled exactly as declared.
    for (const char* member : {"fxCaptionFraPrinter(QString)", "fxTextComboZoom_Defined(QString)",
                               "fxNameWaitForCenter(QString)", "fxFontsize_Button_Continue_Search(float)",
                               "Fontname_Buttons(QString)", "readProperties()", "writeProperties()"})
        EXPECT_GE(c.metaObject()->indexOfMethod(member), 0) << member;
    for (const char* property : {"Zoom", "AutoSize", "AutoRedraw", "DontConsiderForCenter", "BackColor"})
        EXPECT_GE(c.metaObject()->indexOfProperty(property), 0) << property;
    for (const char* event : {"Hide()", "Resize()", "KeyDown(int16_t,int16_t)", "MouseUp(int16_t,int16_t,float,float)"})
        EXPECT_GE(c.metaObject()->indexOfSignal(event), 0) << event;
}

} // namespace
} // namespace Pavo::Internal::test
